/*
 * Runs two labels from routines that wake once a second. ClockText works out its remaining time
 * from the recorded time of an action and then counts down by itself, while TimerText counts from
 * its own timeValue. Stopping either routine does not raise the completion callback.
 */
#include "toolkit/timers/clock_labels.h"

#include "toolkit/extensions/label_extension.h"
#include "toolkit/utils/action_times.h"
#include "toolkit/utils/arithmetic.h"

namespace hm {

using CExtension::TimeFields;

void ClockText::ShowClockText() {
    // A countdown still running would lower remainingTime as well, and the label would run at
    // double speed.
    stopRoutines();
    if (readRemainingTime())
        run(countDown());
    else
        complete();
}

void ClockText::UpdateTimeClockText() {
    if (readRemainingTime()) show();
}

bool ClockText::readRemainingTime() {
    if (CUtils::IsActionAvailable(action, duration, availableFirstTime)) return false;
    const double elapsed = std::trunc(CUtils::GetCurrentTime() - CUtils::GetActionTime(action));
    // With a duration of 60 and 12.7 seconds gone, 12 count as elapsed and 48 remain.
    remainingTime = static_cast<int>(limited<double>(duration - elapsed, 0, std::numeric_limits<int>::max()));
    return true;
}

Routine ClockText::countDown() {
    for (; remainingTime > 0; --remainingTime) {
        show();
        co_await seconds(1);
    }
    complete();
}

void ClockText::show() {
    CExtension::SetText(node(), CExtension::formatTime(remainingTime, TimeFields::HoursMinutesSeconds));
}

void ClockText::complete() {
    CExtension::SetText(node(), contentWhenComplete);
    if (onClockComplete) onClockComplete();
}

void TimerText::onStart() {
    show();
    if (runOnStart) Run();
}

void TimerText::Run() {
    if (isRunning) return;
    if (timeValue >= 1) {
        // On an inactive object the flag stays false, so the check above does not turn away a
        // later Run.
        isRunning = node().isActiveInTree();
        run(count());
    } else if (onCountDownComplete) {
        onCountDownComplete();
    }
}

void TimerText::Stop() {
    isRunning = false;
    stopRoutines();
}

void TimerText::SetTime(int value) {
    timeValue = std::max(value, 0);
    show();
}

void TimerText::AddTime(int value) {
    timeValue = cappedSum(timeValue, value);
    show();
}

Routine TimerText::count() {
    while (true) {
        show();
        // The wait comes before the test, so a countdown from 3 shows 3, 2, 1 and 0, each for a
        // second, and then completes.
        co_await seconds(1);
        // AddTime may have taken a countdown past zero.
        if (!countUp && timeValue <= 0) break;
        timeValue = cappedSum(timeValue, countUp ? 1 : -1);
    }
    isRunning = false;
    if (onCountDownComplete) onCountDownComplete();
}

void TimerText::show() {
    const TimeFields withHours = showSecond ? TimeFields::HoursMinutesSeconds : TimeFields::HoursMinutes;
    CExtension::SetText(
        node(),
        CExtension::formatTime(timeValue, showHour && showMinute ? withHours : TimeFields::MinutesSeconds));
}

}  // namespace hm
