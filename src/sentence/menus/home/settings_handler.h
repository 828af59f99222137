// The game's own settings panel: its sound and music switches, the choice of ads, and the privacy popup.
#pragma once

#include "platform/core/process_state.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hm::sentence {

class SettingsHandler : public Behaviour {
public:
    static inline Ref<SettingsHandler>& Instance = processState<Ref<SettingsHandler>>();

    // The symbols on the two switches.
    static constexpr std::string_view soundsOn = "volume_up", soundsOff = "volume_off";
    static constexpr std::string_view musicOn = "music_note", musicOff = "music_off";

    Ref<Image> soundsBtn, musicBtn;  // child 0 of each is its symbol
    Ref<Node> settingsPanel;
    bool settingsOpened = false;

    void OpenSettingsPanel();
    void CloseSettingsPanel();
    void OnSoundsBtnClicked();
    void OnMusicBtnClicked();

    // True when it closed the panel.
    bool OnBackPressed();

    void onCreate() override { Instance = this; }
    void onStart() override { showSwitches(); }

private:
    // Returns whether it is on now.
    bool flip(std::string_view switchKey, std::string_view eventName);
    void showSwitches();
};

class ChangeAdsStaus : public Behaviour {
public:
    static inline Ref<ChangeAdsStaus>& ChangeAdsStaus_instance = processState<Ref<ChangeAdsStaus>>();

    // The symbols of the chosen row and of the other.
    static constexpr std::string_view tick = "check_circle", point = "radio_button_unchecked";

    Ref<Text> PersonalizeButton, NonPersonalizeButton;
    Ref<Node> MoreAppCanvas;  // optional
    Ref<Node> privacyPopup;   // shown only while no choice of ads is stored
    Ref<Toggle> myToggle;
    Ref<Button> privacyButton;

    void personalizeAdButtonClick();
    void nonPersonalizeAdButtonClick();
    void showChoice();
    static void reportChoice();

    void OpenPrivacyPolicy() { Privacy_hlink(); }
    void Privacy_hlink();
    void Services_hlink();

    void ToggleHandling() { privacyButton->setInteractable(myToggle->isOn()); }
    void PrivacySetting();

    void showMoreApps(bool shown);

    // After the home screen, which shows the cross-promotion as it starts.
    int order() const override { return 1; }
    void onCreate() override { ChangeAdsStaus_instance = this; }
    void onStart() override;

private:
    void choose(std::string_view status);
};

}  // namespace hm::sentence
