// Asks for a rating at every twelfth level start, whatever the game, until the player has given one.
#pragma once

#include "platform/scene/world.h"

namespace hm {

class RateUsController : public Behaviour {
public:
    static constexpr std::string_view kAnswerKey = "RateUsPlayerPref";
    static constexpr int RateUsInterval = 10;
    static inline int& RateUsCounter = processState<int>(0);
    static inline Ref<RateUsController>& instance = processState<Ref<RateUsController>>();

    // The pacer on a canvas of its own, with its dialog template.
    static RateUsController& create();

    // Call it at every level start. It does nothing where there is no pacer.
    static void LoadRateUsDialog();

    Template RateUsDialog;

    void onCreate() override { keepFirstCopy(instance, *this); }

private:
    Ref<Node> _rateUsControllerObject;
};

// The buttons of the dialog, the object "RateUsDialog".
class GiveRateUs : public Behaviour {
public:
    void RateUs();
    void CloseRateUsDialog() { node().destroy(); }

    // Notes that the player has rated, and takes them to the store.
    static void openStorePage();
};

}  // namespace hm
