// The home screen's popups: the terms that are accepted once, the links in their text, and leaving the app.
#pragma once

#include "platform/core/process_state.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"

namespace hm::wordsearch {

class ToggleBtnManager : public Behaviour {
public:
    static constexpr std::string_view kAcceptedKey = "TNC_PopUp";
    static inline Ref<ToggleBtnManager>& Instance = processState<Ref<ToggleBtnManager>>();

    void toggleButtonUpdate() { ContinueBtn->setInteractable(ToggleBtn->isOn()); }
    void continueBtnClick();

    Ref<Node> privacyPopUp, Exit_Popup;
    Ref<Toggle> ToggleBtn;
    Ref<Button> ContinueBtn;

    void onCreate() override { Instance = this; }
    void onStart() override;
};

// On the popup itself.
class ExitPopUp : public Behaviour {
public:
    void Exit_Yes();
    void Exit_No() { node().setActive(false); }
};

// On a label: a tap on a <link="address"> opens that address.
class OpenHyperLink : public Behaviour, public PointerHandler {
public:
    void onTap(const PointerEvent& event) override;
};

// Deliberately without effect: ratings are asked for by the app-wide RateUsController alone.
class RateUs : public Behaviour {
public:
    void RateUsClicked() {}
    void NotNowClicked() {}
};

}  // namespace hm::wordsearch
