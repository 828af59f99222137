// Actions tied to the wall clock, which keep their rhythm while the game is closed. Both are tried when their
// screen opens.
#pragma once

#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/signal.h"

namespace hm {

class RepeatingAction : public Behaviour {
public:
    std::string actionName;
    int repeatRateSeconds = 1;
    int inTimeSeconds = 0;  // from the very first opening to the first occurrence
    Signal<> onActionReached;

    // Performs the action if it is due.
    void UpdateAction();

    void onStart() override;
};

class DayAction : public Behaviour {
public:
    int dayInterval = 1;
    std::string actionName;
    Signal<> onActionReached;

    void onStart() override;
};

}  // namespace hm
