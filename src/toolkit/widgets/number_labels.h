// Numbers shown in the label on the behaviour's own object.
#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/signal.h"

namespace hm {

class CTextNumber : public Behaviour {
public:
    explicit CTextNumber(int defaultValue = 0) : defaultValue(defaultValue) {}

    int defaultValue;

    int Number() const { return number; }
    void SetNumber(int value);
    void UpdateUI();

    void onCreate() override { SetNumber(defaultValue); }

private:
    int number = 0;
};

// A number that buttons step up and down. With a limit it reads "2/5".
class UpDownNumber : public Behaviour {
public:
    bool hasLimit = false;
    int max = 1000;  // 0 stops all stepping
    int min = 1;
    int number = 1;
    Signal<> onNumberChanged;  // also when a step leaves the number as it was

    int Number() const { return number; }
    void SetNumber(int value);
    void OnNumberChanged(int delta);

    void onStart() override { SetNumber(number); }
};

}  // namespace hm
