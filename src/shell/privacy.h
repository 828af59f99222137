// What comes before play: the consent step once a run, every game's first-run values, and the panel that a
// new player accepts. Also the button that reopens the consent service's privacy options.
#pragma once

#include "platform/scene/world.h"
#include "platform/ui/button.h"

namespace hm {

class PrivacyScript : public Behaviour {
public:
    static constexpr std::string_view kAgreementKey = "PrivacyAgreey";

    static inline Ref<PrivacyScript>& Instance = processState<Ref<PrivacyScript>>();
    static inline bool& ShowConsent = processState<bool>(true);

    Ref<Node> Privacy_obj;
    Ref<Node> ConsentLoadingScreen;

    static bool isPanelDue();

    // Shows the panel, and holds Play and Settings, unless the player has accepted it before.
    void ShowPrivacyPopUp();

    void onCreate() override { Instance = this; }
    void onStart() override;
};

// Goes on a button's object.
class ConsentPrivacyButton : public Behaviour {
public:
    void onCreate() override { privacyButton = node().get<Button>(); }
    void onStart() override;

private:
    void showOptions();
    void refresh();

    Ref<Button> privacyButton;
};

}  // namespace hm
