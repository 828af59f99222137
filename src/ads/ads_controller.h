// The front through which a game offers a rewarded ad, from any screen:
//
//     AdNetworkHandler::RewardVideoFrom = "Glimfold_Hint";
//     if (AdsController::Instance) AdsController::Instance->LoadWatchRewardAdDialogToUnlockHint(1);
//
// What follows reaches the game through its RewardSource.
#pragma once

#include "ads/ad_network_handler.h"
#include "platform/scene/scenes.h"

namespace hm {

class RewardAdWatchCheck;

class AdsController : public Behaviour {
public:
    static constexpr int BiblePathUnlockLevels = 20;  // levels of the verse path that are open without an ad
    static inline Ref<AdsController>& Instance = processState<Ref<AdsController>>();

    // The front on a canvas of its own, with its prompt and its dialog.
    static AdsController& create();

    void LoadWatchRewardAdDialogToUnlockHint(int hintCount);
    void LoadWatchRewardAdDiaglogToUnlockLevels(int levelCount);
    void LoadWatchRewardAdDialogToUnlockCategory();

    void LoadNointernetConnectDialog();

    // Each builds its dialog under this canvas, unless it is open already.
    void LodPathRewardAdsDialog(const Template& pathDialog) { openOnce(pathDialog_, pathDialog); }
    void LoadCategoryRewardAdsDialog();

    void ShowRewardAd(bool answer);

    void onCreate() override;

private:
    void openOnce(Ref<Node>& dialog, const Template& source);

    Ref<Node> NointernetConnectDialog;
    Ref<RewardAdWatchCheck> _rewardAdWatchCheckPopUp;
    Ref<Node> pathDialog_, categoryDialog_;
};

// The long-lived objects of advertising, for the first scene. Returns this scene's copy of the manager.
AdNetworkHandler& addAdServices(Scene& scene);

}  // namespace hm
