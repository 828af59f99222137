// The local date and time, as the clock on the player's wall shows it: no time zone, and free to jump in
// either direction. Game time is the frame clock's business.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace hm {

using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    bool operator==(const DateTime&) const = default;
};

class WallClock {
public:
    virtual ~WallClock() = default;

    virtual LocalTime now() const = 0;
};

WallClock& wallClock();

DateTime toDateTime(LocalTime time);
LocalTime toLocalTime(const DateTime& date);
double secondsSince1970(LocalTime time);

// "2025-04-03T09:05:07" in every locale. Parsing takes exactly that form, and only a date that exists.
std::string formatLocalTime(LocalTime time);
std::optional<LocalTime> parseLocalTime(std::string_view text);

}  // namespace hm
