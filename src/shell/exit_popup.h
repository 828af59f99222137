// The home screen's question before leaving, which is the only way the shell quits.
#pragma once

#include <string>

#include "platform/scene/world.h"

namespace hm {

class LoadExitPopUP : public Behaviour {
public:
    static inline Ref<LoadExitPopUP>& Instance = processState<Ref<LoadExitPopUP>>();

    Ref<Node> ExitPopUP;

    void ShowExitPopUp() { ExitPopUP->setActive(true); }

    void onCreate() override { Instance = this; }
};

class ExitPopUP : public Behaviour {
public:
    static inline int& Rndno = processState<int>(0);  // which of the publisher's other apps is offered

    // That app's page in the store, or "" when there is none.
    static std::string moreAppPage();

    void ExitYes();
    void ExitNo() { node().setActive(false); }
    void MoreAppRedirect();
};

// The popup, with the exit interstitial over it.
void offerExit();

}  // namespace hm
