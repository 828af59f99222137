// The home screen's settings: a button that fans out music, sound and info, and the info panel with the
// choice of ads.
#pragma once

#include "platform/core/process_state.h"
#include "platform/motion/animator.h"
#include "platform/scene/node.h"

namespace hm::wordsearch {

// Each is 1 unless the player has said otherwise.
inline constexpr std::string_view kMusicKey = "BgMusic";
inline constexpr std::string_view kSoundKey = "SFX_Sound";
inline constexpr std::string_view kPersonalisedAdsKey = "Personalised_Ads";

// On the object with the fan's animator, above the buttons "volume_on", "music_on" and "info".
class SettingBtnHandler : public Behaviour {
public:
    enum Stage { kClosed, kOpen, kClosing, kStageCount };
    static inline int& stage = processState<int>(kClosed);

    void SettingBtnClick() { setStage((stage + 1) % kStageCount); }
    void SettingAnimEvent() { setStage(kClosed); }
    void BtnClicked(Node* obj);

    Ref<Node> infoPanel;

    void onStart() override;

private:
    void setStage(int next);
    void showChoices();
};

// On the panel; its parent is the whole popup.
class InfoPanelPopUp : public Behaviour {
public:
    void personalisedClick() { choose(true); }
    void non_PersonalisedClick() { choose(false); }
    void PrivacyLinkClicked();
    void closePopUp() { node().parent()->setActive(false); }

    Ref<Node> personalisedTick, nonPersonalisedTick;

    void onStart() override;

private:
    void choose(bool personalised);
    void showChoice();
};

}  // namespace hm::wordsearch
