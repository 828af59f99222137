/*
 * Puts the offer of a rewarded ad in front of the player. The prompt is opened with a title, and
 * its answer comes back through a signal to ShowRewardAd, which has the ad manager show the ad or
 * cancel the offer. The prompt and the no-connection dialog exist from the start and are only
 * shown and hidden, while openOnce builds its dialogs on demand.
 */
#include "ads/ads_controller.h"

#include "ads/ad_dialogs.h"
#include "ads/app_open_ad_service.h"
#include "ads/reward_prompt.h"
#include "platform/core/log.h"
#include "platform/services/config.h"
#include "theme/page.h"
#include "toolkit/audio/sfx_sound.h"

namespace hm {

AdsController& AdsController::create() {
    Node& canvas = theme::overlayCanvas("AdsController", theme::layer::kPrompt);
    // onCreate uses the prompt assigned below, so it must not run before that assignment.
    auto& front = canvas.add<AdsController>();
    front._rewardAdWatchCheckPopUp = RewardAdWatchCheck::create(canvas);
    front.NointernetConnectDialog = noConnectionDialog(canvas);
    return front;
}

void AdsController::onCreate() {
    if (keepFirstCopy(Instance, *this))
        _rewardAdWatchCheckPopUp->ShowRewardAd.connect(*this, &AdsController::ShowRewardAd);
}

void AdsController::LoadWatchRewardAdDialogToUnlockHint(int hintCount) {
    _rewardAdWatchCheckPopUp->EnablePopUp(
        fmt::format("Watch Ad To Get {} {}", hintCount, hintCount == 1 ? "Hint" : "Hints"));
}

void AdsController::LoadWatchRewardAdDiaglogToUnlockLevels(int levelCount) {
    _rewardAdWatchCheckPopUp->EnablePopUp(fmt::format("Watch Ad To Unlock {} Levels", levelCount));
}

void AdsController::LoadWatchRewardAdDialogToUnlockCategory() {
    _rewardAdWatchCheckPopUp->EnablePopUp("Watch Ad To Unlock Category");
}

void AdsController::LoadNointernetConnectDialog() {
    if (NointernetConnectDialog->isActive()) return;
    SFXsound::PlaySound("Pmwrongsound");
    NointernetConnectDialog->setActive(true).bringToFront();
}

void AdsController::LoadCategoryRewardAdsDialog() {
    openOnce(categoryDialog_, categoryUnlockDialog);
}

// The Ref doubles as the record that the dialog is open: while it holds, a second tap neither
// builds a copy nor plays the sound.
void AdsController::openOnce(Ref<Node>& dialog, const Template& source) {
    if (dialog) return;
    SFXsound::PlaySound("Pmwrongsound");
    dialog = instantiate(source, node());
}

void AdsController::ShowRewardAd(bool answer) {
    if (answer) {
        log::info("ShowRewardBasedVideoAd");
        AdNetworkHandler::ShowRewardBasedVideoAd();
    } else {
        log::info("ResetRewardAdDataOnClose");
        AdNetworkHandler::ResetRewardAdDataOnClose();
    }
}

AdNetworkHandler& addAdServices(Scene& scene) {
    // RequestAppOpenAds picks its unit id by this switch, so it has to be set before onStart sends
    // the first request.
    scene.add("AppOpenAdService").add<AppOpenAdService>().showTestAds = config().ads.testAds;
    // After the front on its object, so that a later copy has gone before it can register itself.
    return AdsController::create().node().add<AdNetworkHandler>();
}

}  // namespace hm
