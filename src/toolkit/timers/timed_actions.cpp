/*
 * Raises a signal when enough time has passed since the last recorded occurrence, and records the
 * new one before raising it.
 */
#include "toolkit/timers/timed_actions.h"

#include "platform/services/secure_settings.h"
#include "toolkit/utils/action_times.h"

namespace hm {

void RepeatingAction::onStart() {
    // Backdates the first record: with a repeat of 60 and a first delay of 10, it lies 50 seconds
    // back, so the action falls due in 10.
    if (!CUtils::hasActionTime(actionName))
        CUtils::SetActionTime(actionName, CUtils::GetCurrentTime() - repeatRateSeconds + inTimeSeconds);
    UpdateAction();
}

void RepeatingAction::UpdateAction() {
    if (!CUtils::IsActionAvailable(actionName, repeatRateSeconds, true)) return;
    CUtils::SetActionTime(actionName);
    onActionReached();
}

void DayAction::onStart() {
    const std::string key = "day_action_" + actionName;
    const int today = static_cast<int>(CUtils::GetCurrentTimeInDays());
    const int64_t last = secureSettings().getInt(key, -1);
    if (today - last < dayInterval) return;
    secureSettings().setInt(key, today);
    onActionReached();
}

}  // namespace hm
