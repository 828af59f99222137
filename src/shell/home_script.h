// The home screen's controller: the app-wide display settings, the start of the ads, and the actions of the
// screen's buttons and of the first-run panel.
#pragma once

#include <string>

#include "platform/scene/world.h"
#include "platform/ui/button.h"

namespace hm {

class HomeScript : public Behaviour {
public:
    static inline Ref<HomeScript>& instance_home = processState<Ref<HomeScript>>();

    // Leaves out the intro, once.
    static inline bool& fromCategoryScreen = processState<bool>(false);

    Ref<Toggle> myToggle;
    Ref<Button> _privacyButton, _settingsButton, _playButton;
    Ref<Node> SettingDailog, _firstScreenGO, _privacyPopupGO;
    bool _testAds = true;

    void PlayBtn_OnClicked();
    void SettingDialogPopUp() { SettingDailog->setActive(true); }
    void BackBtn();

    // Straight into a game. `index` is "CategoryMode" or "RandomMode".
    void GoToScene(const std::string& index);
    void LoadCrossword();
    void LoadGlimfold();
    void LoadStrandory();

    // The first-run panel.
    void ToggleHandling();
    void PrivacySetting();
    void Privacy_hlink();
    void Services_hlink();

    // Whether Play and Settings can be pressed.
    void AddListerHome() { enableButtons(true); }
    void RemoveListerHome() { enableButtons(false); }

    void LoadAds();

    int order() const override { return -1; }  // PrivacyScript's start needs `instance_home`
    void onStart() override;

private:
    void enableButtons(bool enabled);
};

class playBtnAnim : public Behaviour {
public:
    void PlayBtn_anim();
};

}  // namespace hm
