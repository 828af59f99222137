/*
 * Shows interstitials with a minimum gap between them and replaces each one after it closes. The
 * listeners go on each newly loaded ad; on closing they clear its loaded flag, request the next
 * and send OnInterstitialClosed, which also leads to the end of the app-open suppression. The exit
 * interstitial is a separate ad that neither waits for the gap nor restarts it.
 */
#include "ads/interstitials.h"

#include "platform/core/log.h"
#include "platform/scene/clock.h"
#include "services/transition_manager.h"
#include "toolkit/audio/sfx_sound.h"

namespace hm {

bool AdNetworkHandler::CanShowAd(bool updateLastAdShownTime) {
    const double now = frameClock().time;
    const auto elapsed = static_cast<float>(now - lastAdShownTime);
    log::info("Current Time : {:.2f}, LastAdShownTime : {:.2f}, Time Since Last AD : {:.2f}", now,
              lastAdShownTime, elapsed);
    // With the last ad at 100, a call at 150 gives 50 and is refused, while one at 160 gives 60
    // and passes.
    if (lastAdShownTime != 0 && elapsed < DELAY) {
        log::warn("Interstitial Ad is NOT shown as time passed since last ad is only {:.2f} secs < {} secs",
                  elapsed, DELAY);
        return false;
    }
    if (updateLastAdShownTime) lastAdShownTime = now;
    return true;
}

void AdNetworkHandler::ShowInterstitialAd() {
    // The gap is checked last because CanShowAd(true) also restarts it; an ad that could not show
    // must not use up the minute.
    if (!interstitial || !interstitial->canShow() || !CanShowAd(true)) return;
    dontloadAppopen = true;
    interstitial->show();
}

void AdNetworkHandler::ShowExitInterstitialAd() {
    if (!exitinterstitial || !exitinterstitial->canShow()) return;
    dontloadAppopen = true;
    exitinterstitial->show();
}

void AdNetworkHandler::listenToInterstitial() {
    FullScreenAd& ad = *interstitial;
    ad.closed = [] {
        // The flag must fall before the request, which returns at once while it is set.
        interstitialAdLoaded = false;
        RequestInterstitialAd();
        OnInterstitialClosed();
    };
    ad.failedToOpen = [](const std::string& error) {
        log::error("Interstitial ad failed to open full screen content with error : {}", error);
    };
    ad.opened = [] { log::info("Interstitial ad full screen content opened."); };
    ad.impression = [] { log::info("Interstitial ad recorded an impression."); };
    ad.clicked = [] { log::info("Interstitial ad was clicked."); };
    ad.paid = [](int64_t amount, const std::string& currency) {
        log::info("Interstitial ad paid {} {}.", amount, currency);
    };
}

void AdNetworkHandler::listenToExitInterstitial() {
    exitinterstitial->closed = [] {
        log::info("HandleOnExitInterstitialAdClosed event received");
        exitinterstitialAdLoaded = false;
        OnInterstitialClosed();
        RequestExitInterstitialAd();
    };
}

void leaveThroughAdTo(int sceneIndex) {
    // The scene change follows directly; nothing here waits for the ad to close.
    LoadInterstitialAds::LoadInterstitial(false);
    SFXsound::PlaySound("back button");
    goToScene(sceneIndex);
}

}  // namespace hm
