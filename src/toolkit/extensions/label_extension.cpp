/*
 * Writes text into labels and turns a number of seconds into two-digit fields joined by colons.
 */
#include "toolkit/extensions/label_extension.h"

#include <fmt/format.h>

namespace hm::CExtension {

void SetText(Node* obj, std::string value) {
    if (Text* label = obj ? obj->get<Text>() : nullptr) label->text = std::move(value);
}

void SetTimeText(Text& text, const std::string& preFix, int time) {
    text.text = preFix + formatTime(time, TimeFields::MinutesSeconds);
}

std::string formatTime(int totalSeconds, TimeFields fields) {
    const auto twoDigits = [](int number) {
        // The width in {:02} would count a minus sign, so the sign is written apart: -5 becomes
        // "-05", not "-5".
        return fmt::format("{}{:02}", number < 0 ? "-" : "", std::abs(number));
    };
    // For 3725 seconds: 3725 / 3600 = 1, 3725 / 60 = 62 and 62 % 60 = 2, 3725 % 60 = 5, hence
    // "01:02:05".
    const std::string hours = twoDigits(totalSeconds / 3600 % 24),
                      minutes = twoDigits(totalSeconds / 60 % 60), seconds = twoDigits(totalSeconds % 60);
    if (fields == TimeFields::MinutesSeconds) return minutes + ":" + seconds;
    if (fields == TimeFields::HoursMinutes) return hours + ":" + minutes;
    return hours + ":" + minutes + ":" + seconds;
}

}  // namespace hm::CExtension
