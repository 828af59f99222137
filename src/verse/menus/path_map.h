// The map of the 1,600-level path. Levels up to the one reached can be played; those beyond the open ones
// are opened fifty at a time by an ad.
#pragma once

#include "platform/scene/world.h"
#include "platform/ui/text.h"

namespace hm::verse {

class RandomLevelController : public Behaviour {
public:
    static constexpr int kLevelsPerAd = 50;
    static inline auto& Instance = processState<Ref<RandomLevelController>>();

    Ref<Node> content;  // child 1 holds the buttons, in order
    Ref<Node> CurrentLevelSprite;
    Color unlockColor, lockColor, levelNotPlayColor;  // reached; open but ahead; locked

    void RandomLevelClicked();
    void AfterViewedPathRewardAd();
    void backtoMain();
    static std::string GetRewardAdText();

    void onCreate() override { Instance = this; }
    void onStart() override;

private:
    Node& button(int level) const { return content->child(1).child(level - 1); }
    void colorButtons();
};

// An offer of the next levels that goes straight to the ad. AdsController::LodPathRewardAdsDialog opens it.
class pathRewardAdsdialog : public Behaviour {
public:
    static Node& build(Node& parent);

    void ShowReward();
    void CloseInternetDialog() { node().destroy(); }

    void onStart() override { Txt->text = RandomLevelController::GetRewardAdText(); }

private:
    Ref<Text> Txt;
};

}  // namespace hm::verse
