// The ad manager's rewarded cycle. Notices only raise flags; the per-frame step grants or cancels.
#include <algorithm>

#include "ads/ad_network_handler.h"
#include "ads/ads_controller.h"
#include "platform/core/log.h"

namespace hm {
namespace {

// An unknown tag or a call left out is passed over silently, and with duplicate tags the first
// entry wins. The tag is read afresh each time, so the game must leave it in place until the offer
// has been granted or cancelled.
void tellSource(std::function<void()> RewardSource::*call) {
    const auto& sources = AdNetworkHandler::rewardSources;
    const auto source = std::ranges::find(sources, AdNetworkHandler::RewardVideoFrom, &RewardSource::tag);
    if (source != sources.end() && (*source).*call) ((*source).*call)();
}

}  // namespace

void AdNetworkHandler::ShowRewardBasedVideoAd() {
    if (!CheckRewardAdLoaded()) return CanNOtShowAds();
    if (!rewardBasedVideo->canShow()) {
        log::info("Reward AD Not Loaded!");
        return CanNOtShowAds();
    }
    log::info("ShowRewardBasedVideoAd 4");
    tellSource(&RewardSource::onDisplay);
    rewardBasedVideo->show([](const AdReward& reward) {
        log::info("Rewarded ad rewarded the user. Type: {}, amount: {}.", reward.type, reward.amount);
        // Only noted here; the grant waits until onUpdate has seen the close as well.
        isRewardedAdSuccessful = true;
        RequestRewardBasedVideoAd();
    });
    // Lifted two seconds after OnRewardAdClosed, by AppOpenAdService.
    dontloadAppopen = true;
}

void AdNetworkHandler::CanNOtShowAds() {
    // The offer is cancelled as well as the dialog shown, so the game is not left waiting for an
    // answer.
    ResetRewardAdDataOnClose();
    if (AdsController::Instance) AdsController::Instance->LoadNointernetConnectDialog();
}

void AdNetworkHandler::ResetRewardAdDataOnClose() {
    tellSource(&RewardSource::onCancel);
}

void AdNetworkHandler::RewardedAdSuccessful() {
    tellSource(&RewardSource::onGrant);
}

void AdNetworkHandler::listenToRewardedAd() {
    const auto closed = [] {
        log::info("Reward Ad closed");
        OnRewardAdClosed();
        isRewardedAdClosed = true;
    };
    rewardBasedVideo->closed = closed;

    // No close follows a failure, and the game that made the offer is waiting for one.
    rewardBasedVideo->failedToOpen = [closed](const std::string& error) {
        log::error("Rewarded ad failed to open full screen content with error : {}", error);
        closed();
    };
}

void AdNetworkHandler::onUpdate() {
    // The exchange takes each flag down as it is read, so one close gives one answer. Reward and
    // close together lead to onGrant; a close alone leads to onCancel.
    if (std::exchange(isRewardedAdClosed, false)) {
        RequestRewardBasedVideoAd();
        if (std::exchange(isRewardedAdSuccessful, false)) {
            log::info(" isRewardedAdSuccessful isRewardedAdClosed 1");
            RewardedAdSuccessful();
        } else {
            log::info("isRewardedAdClosed 2");
            ResetRewardAdDataOnClose();
        }
        retryLater();
    }
    // A failed load waits loadRetryDelay, 10 seconds by default, and is tried again. Each new
    // failure raises the flag once more, so the rounds go on until a load succeeds.
    if (std::exchange(isRewardedAdFailedToLoad, false)) {
        retryLater();
        log::info("failtoload");
    }
}

// One wait at a time, or each reload while offline would add another endless round of requests.
void AdNetworkHandler::retryLater() {
    retry_.stop();
    retry_ = run(LoadAfterDelay());
}

Routine AdNetworkHandler::LoadAfterDelay() {
    log::info("Going to load after delay");
    co_await realSeconds(loadRetryDelay);
    RequestRewardBasedVideoAd();
}

}  // namespace hm
