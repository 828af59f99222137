// Labels that show time passing. Each writes into the label on its own object.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/behaviour.h"

namespace hm {

// Counts down to when a named action is next available.
class ClockText : public Behaviour {
public:
    std::string action;
    int duration = 0;  // the action's period, in seconds
    std::string contentWhenComplete;
    bool availableFirstTime = true;
    std::function<void()> onClockComplete;
    int remainingTime = 0;

    void ShowClockText();

    // Catches up with the wall clock, as after a pause, without starting a countdown.
    void UpdateTimeClockText();

private:
    // False when the action is available.
    bool readRemainingTime();
    Routine countDown();
    void show();
    void complete();
};

// Counts whole seconds up or down.
class TimerText : public Behaviour {
public:
    bool countUp = true;
    bool runOnStart = false;
    int timeValue = 0;
    bool showHour = false, showMinute = true, showSecond = true;
    std::function<void()> onCountDownComplete;  // a second after 0 is shown
    bool isRunning = false;

    // In either direction, a value below 1 completes at once.
    void Run();
    void Stop();

    // Only the first keeps the value from going below 0.
    void SetTime(int value);
    void AddTime(int value);

    void onStart() override;
    void onDisable() override { Stop(); }

private:
    Routine count();
    void show();
};

}  // namespace hm
