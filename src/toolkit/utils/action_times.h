// CUtils: the local wall clock, and named timers that remember across runs when an action last happened.
#pragma once

#include <string>

namespace hm::CUtils {

// Since the start of 1970 on the player's own clock, with a fraction.
double GetCurrentTime();
double GetCurrentTimeInDays();
double GetCurrentTimeInMills();

void SetActionTime(const std::string& action);
void SetActionTime(const std::string& action, double time);
bool hasActionTime(const std::string& action);

// Both are 0 for an action without a readable time.
double GetActionTime(const std::string& action);
double GetActionDeltaTime(const std::string& action);

// Whether `time` whole seconds have passed since the action's time. An action that has none is either
// available, or begins its wait now.
bool IsActionAvailable(const std::string& action, int time, bool availableFirstTime = true);

}  // namespace hm::CUtils
