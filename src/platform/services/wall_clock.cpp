/*
 * Converts between a point in local time, its calendar fields and its text form. Formatting goes
 * through toDateTime() and parsing through toLocalTime(), and parsing then formats its result
 * again to check it.
 */
#include "platform/services/wall_clock.h"

#include "platform/core/strings.h"

namespace hm {

namespace chrono = std::chrono;

DateTime toDateTime(LocalTime time) {
    // Rounding down, not toward zero, keeps the time of day positive before 1970: one second
    // before it is 23:59:59 on the day before.
    const auto midnight = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss clock(time - midnight);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(clock.hours().count()),
            .minute = static_cast<int>(clock.minutes().count()),
            .second = static_cast<int>(clock.seconds().count())};
}

LocalTime toLocalTime(const DateTime& date) {
    // Hours, minutes and seconds are plain additions, so hour 24 lands on the next day.
    return chrono::local_days(chrono::year(date.year) / date.month / date.day) + chrono::hours(date.hour) +
           chrono::minutes(date.minute) + chrono::seconds(date.second);
}

double secondsSince1970(LocalTime time) {
    return chrono::duration<double>(time.time_since_epoch()).count();
}

std::string formatLocalTime(LocalTime time) {
    const DateTime date = toDateTime(time);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", date.year, date.month, date.day, date.hour,
                       date.minute, date.second);
}

std::optional<LocalTime> parseLocalTime(std::string_view text) {
    constexpr std::string_view kForm = "YYYY-MM-DDThh:mm:ss";
    if (text.size() != kForm.size()) return std::nullopt;
    // The letters' place in kForm is the field's place in the text: "MM" is at 5, "mm" at 14. What
    // does not parse reads as 0 and is left to the check below.
    const auto field = [&](std::string_view letters) {
        return parseInt(text.substr(kForm.find(letters), letters.size())).value_or(0);
    };
    const LocalTime time =
        toLocalTime({field("YYYY"), field("MM"), field("DD"), field("hh"), field("mm"), field("ss")});

    // A stray character or a 30th of February does not survive the way back.
    if (formatLocalTime(time) != text) return std::nullopt;
    return time;
}

}  // namespace hm
