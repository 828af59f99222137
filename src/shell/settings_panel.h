// The home screen's settings: effects, music and its track, and the kind of ads. BgSettings holds the panel
// and applies the stored choices when the screen opens; SettingsButtonManager is the panel's buttons.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/world.h"

namespace hm {

struct MusicTrack {
    const char* path;
    const char* title;
};

inline constexpr std::array AllBg_Music{MusicTrack{"Music/Shell_1", "First Light"},
                                        MusicTrack{"Music/Shell_2", "Vespers"},
                                        MusicTrack{"Music/Shell_3", "Shepherd’s Cradle"}};

class BgSettings : public Behaviour {
public:
    static inline Ref<BgSettings>& Instance = processState<Ref<BgSettings>>();
    static inline bool& PlayBg = processState<bool>(true);  // the track is started once a run

    Ref<Node> panel;

    void GetSettingPanel();
    void removeSettingsPanel() { panel->setActive(false); }

    void onCreate() override { Instance = this; }
    void onStart() override;
};

class SettingsButtonManager : public Behaviour {
public:
    // Pills with a caption.
    Ref<Node> SfxOn, SfxOff, MusicOn, MusicOff;
    std::vector<Ref<Node>> AllBg_Button;

    Ref<Node> PersonalizedAdsChecked, NonPersonalizedAdsUnChecked;  // the two buttons' marks
    Ref<Node> PersonalizedAdsBtn, NonPersonalizedAdBtn, ConsentBtn;

    // "On", or anything else for off.
    void SfxOnOff(const std::string& name);
    void MusicOnOff(const std::string& name);

    // "personalized", or anything else for not.
    void PersonalizedAds(const std::string& name);

    // From 1.
    void SelectBg_Music(int BgNO);

    void closeSettings();
    void PrivacyPolicy();

    void onEnable() override;
    void onStart() override;

private:
    void SetBgMusicButton();
    void showChoices();
};

}  // namespace hm
