/*
 * Each action has one key in the secure settings holding seconds since 1970, and its age is the
 * wall clock minus that number.
 */
#include "toolkit/utils/action_times.h"

#include <cmath>

#include "platform/services/secure_settings.h"
#include "platform/services/wall_clock.h"

namespace hm::CUtils {
namespace {

constexpr double kSecondsInADay = 24 * 60 * 60;

std::string keyOf(const std::string& action) {
    return action + "_time";
}

}  // namespace

double GetCurrentTime() {
    return secondsSince1970(wallClock().now());
}

double GetCurrentTimeInDays() {
    return GetCurrentTime() / kSecondsInADay;
}

double GetCurrentTimeInMills() {
    return GetCurrentTime() * 1000;
}

void SetActionTime(const std::string& action) {
    SetActionTime(action, GetCurrentTime());
}

void SetActionTime(const std::string& action, double time) {
    secureSettings().setDouble(keyOf(action), time);
}

bool hasActionTime(const std::string& action) {
    return secureSettings().has(keyOf(action));
}

double GetActionTime(const std::string& action) {
    const double time = secureSettings().getDouble(keyOf(action), 0);
    // A stored NaN or infinity would spoil every subtraction, so it reads as 0, the value for no
    // time.
    return std::isfinite(time) ? time : 0;
}

double GetActionDeltaTime(const std::string& action) {
    const double time = GetActionTime(action);
    return time == 0 ? 0 : GetCurrentTime() - time;
}

bool IsActionAvailable(const std::string& action, int time, bool availableFirstTime) {
    // The fraction is dropped before comparing: with a wait of 5, an age of 4.9 counts as 4 and is
    // refused, 5.0 is accepted.
    if (hasActionTime(action)) return std::trunc(GetCurrentTime() - GetActionTime(action)) >= time;
    // Storing the time starts the wait, so later calls take the branch above.
    if (!availableFirstTime) SetActionTime(action);
    return availableFirstTime;
}

}  // namespace hm::CUtils
