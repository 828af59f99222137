/*
 * Keeps one app-open ad loaded and shows it when focus returns to a paused app. onStart makes a
 * first request, keep() takes the result, and closing the ad requests the next. The closing
 * signals of interstitials and rewarded ads lead to HandleOnAdClosed, which lifts the suppression
 * after a delay.
 */
#include "ads/app_open_ad_service.h"

#include "ads/ad_network_handler.h"
#include "platform/core/log.h"
#include "platform/services/config.h"

namespace hm {
namespace {

// In seconds. Focus that returns shortly after an ad closes still finds the suppression on, so one
// ad does not bring up another.
constexpr double kSuppressionTail = 2;

}  // namespace

void AppOpenAdService::onStart() {
    RequestAppOpenAds();
    AdNetworkHandler::OnInterstitialClosed.connect(this, HandleOnAdClosed);
    AdNetworkHandler::OnRewardAdClosed.connect(this, HandleOnAdClosed);
}

void AppOpenAdService::HandleOnAdClosed() {
    if (Instance) Instance->after(kSuppressionTail, [] { AdNetworkHandler::dontloadAppopen = false; });
}

void AppOpenAdService::RequestAppOpenAds() {
    if (_appOpenAdLoaded) return;
    const std::string unitId = showTestAds ? ads().sampleUnitId(AdFormat::AppOpen) : config().ads.appOpenId;
    if (unitId.empty()) return;
    ads().testDevices = {config().ads.testDevice};
    // The service may be gone when the load ends, so the callback checks its Ref first.
    ads().load(AdFormat::AppOpen, unitId, {}, [self = Ref(*this)](auto ad, const std::string&) {
        if (self) self->keep(std::move(ad));
    });
}

void AppOpenAdService::keep(std::shared_ptr<FullScreenAd> ad) {
    _appOpenAdLoaded = ad != nullptr;
    if (!ad) return log::error("App open Ad failed to load");
    log::info("App open Ad loaded successfully ");
    ad->opened = [] { log::info("App open ad full screen content opened."); };
    ad->failedToOpen = [](const std::string& error) {
        log::error("App open ad failed to open full screen content with error : {}", error);
    };
    ad->closed = [self = Ref(*this)] {
        log::info("App open ad full screen content closed.");
        if (!self) return;
        // Cleared first, or RequestAppOpenAds would take the ad just closed for a loaded one and
        // return.
        self->_appOpenAdLoaded = false;
        self->RequestAppOpenAds();
    };
    _appOpenAd = std::move(ad);
}

void AppOpenAdService::DestroyAppOpenAd() {
    if (std::exchange(_appOpenAdLoaded, false)) _appOpenAd.reset();
}

void AppOpenAdService::onPause(bool paused) {
    log::info("Paused: {}", paused);
    _isPaused = paused;
}

// Focus returns before the pause ends, so `_isPaused` still tells where the app has been.
void AppOpenAdService::onFocus(bool hasFocus) {
    // A focus change without a pause shows nothing. `_appOpenAd` needs no check of its own,
    // because keep() raises the flag only for a real ad.
    if (AdNetworkHandler::dontloadAppopen || !hasFocus || !_isPaused || !_appOpenAdLoaded) return;
    log::info("Show");
    _appOpenAd->show();
}

}  // namespace hm
