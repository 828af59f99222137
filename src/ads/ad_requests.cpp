// The ad manager's consent step, start-up and requests.
#include "ads/ad_network_handler.h"
#include "ads/app_open_ad_service.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "platform/services/consent.h"
#include "platform/services/settings.h"

namespace hm {
namespace {

// A player who has not chosen yet reads as an empty string, which fails the comparison, so npa=1
// goes out until the personalised choice is stored.
AdRequest requestForPlayer() {
    const std::string choice = settings().getString(AdNetworkHandler::kPersonalizationKey, "");
    if (choice == AdNetworkHandler::kPersonalized) return {};
    return {.extras = {{"npa", "1"}}};
}

std::string resolve(const std::string& unitId, AdFormat format) {
    return unitId == AdNetworkHandler::kTestAd ? ads().sampleUnitId(format) : unitId;
}

void logConsent(int step) {
    log::info("OnConsentInfoUpdated {} : {}", step, consent().canRequestAds());
    log::info("Status {} : {}", step, toString(consent().status()));
}

void logInterstitialFailure(const std::string& error) {
    log::error("interstitial ad failed to load an ad with error : {}", error);
}

}  // namespace

// A missing id is stored as kNoUnit, the marker on which the request methods return before they
// reach the service.
void AdNetworkHandler::SetAndroidAdIds(UnitId banner, UnitId interstitial, UnitId exitInterstitial,
                                       UnitId rewarded) {
    adUnitId_android_banner = banner.value_or(kNoUnit);
    adUnitId_android_interstitial = interstitial.value_or(kNoUnit);
    adUnitId_android_exit_interstitial = exitInterstitial.value_or(kNoUnit);
    adUnitId_android_reward = rewarded.value_or(kNoUnit);
}

// First link of a chain of callbacks: the consent update leads to OnConsentInfoUpdated, the form
// to onConsentFormFinished, and there the ads service starts, with ReloadAds making its requests.
void AdNetworkHandler::LoadAds() {
    consent().update({.underAgeOfConsent = false}, OnConsentInfoUpdated);
}

void AdNetworkHandler::OnConsentInfoUpdated(const std::optional<std::string>& error) {
    log::info("OnConsentInfoUpdated");
    if (error) {
        hideConsentLoadingScreen();
        return log::error("{}", *error);
    }
    consent().showFormIfRequired(onConsentFormFinished);
    logConsent(2);
}

void AdNetworkHandler::onConsentFormFinished(const std::optional<std::string>& error) {
    log::info("Load and Show ConsentForm");
    // Stored before the error check, so a form that failed also counts as shown.
    settings().setInt(kConsentShownKey, 1);
    hideConsentLoadingScreen();
    if (error) return log::error("{}", *error);
    logConsent(1);
    // Without permission the service is not started, yet the signal below still goes out.
    if (consent().canRequestAds()) ads().start(ReloadAds);
    consentStepFinished();
}

void AdNetworkHandler::hideConsentLoadingScreen() {
    if (Instance && Instance->ConsentLoadingScreen) Instance->ConsentLoadingScreen->setActive(false);
}

void AdNetworkHandler::ReloadAds() {
    // The banner and interstitial requests return at once while their flags are set, so the flags
    // are cleared first. The rewarded request has no such guard and replaces its ad whatever its
    // flag says.
    exitinterstitialAdLoaded = interstitialAdLoaded = bannerAdLoaded = false;
    RequestRewardBasedVideoAd();
    RequestExitInterstitialAd();
    if (AppOpenAdService* appOpen = AppOpenAdService::Instance) {
        appOpen->_appOpenAdLoaded = false;
        appOpen->RequestAppOpenAds();
    }
    RequestBannerAd();
    RequestInterstitialAd();
}

// Lets go of the banner and the plain interstitial; the exit interstitial and the rewarded ad stay
// held. Clearing the flags along with them lets the next request through.
void AdNetworkHandler::DestroyAllAds() {
    if (std::exchange(bannerAdLoaded, false)) bannerView.reset();
    if (std::exchange(interstitialAdLoaded, false)) interstitial.reset();
}

void AdNetworkHandler::RequestBannerAd() {
    if (bannerAdLoaded || adUnitId_android_banner == kNoUnit) return;
    bannerView.reset();

    // A window has no notch, so its safe area is all of it.
    const int width = static_cast<int>(world().screen.size().x / ads().scaleFactor());
    log::info("requesting width: {}", width);
    // The width is in scaled units, not pixels: a screen 1080 pixels wide at a scale factor of 3
    // asks for 360.
    bannerView = ads().createBanner(resolve(adUnitId_android_banner, AdFormat::Banner),
                                    ads().adaptiveBannerSize(width));
    bannerView->failedToLoad = [](const std::string&) { bannerAdLoaded = false; };
    bannerView->opened = [] { log::info("HandleOnBannerAdOpened event received"); };
    bannerView->load(requestForPlayer());
    bannerAdLoaded = true;
}

void AdNetworkHandler::request(AdFormat format, const std::string& unitId, Held& held,
                               std::function<void(const std::string&)> done) {
    if (unitId == kNoUnit) return;
    // From here until a load succeeds nothing is held, so the show methods find an empty pointer
    // and decline. The callback keeps `held` by reference, which works because callers pass the
    // process-wide members and not locals.
    held.reset();
    ads().load(format, resolve(unitId, format), requestForPlayer(),
               [&held, done](Held ad, const std::string& error) {
                   if (ad) held = std::move(ad);
                   done(error);
               });
}

void AdNetworkHandler::RequestInterstitialAd() {
    if (interstitialAdLoaded) return;
    request(AdFormat::Interstitial, adUnitId_android_interstitial, interstitial,
            [](const std::string& error) {
                // On failure the flag stays false, so a later request is not turned away.
                if (!error.empty()) return logInterstitialFailure(error);
                listenToInterstitial();
                interstitialAdLoaded = true;
            });
}

void AdNetworkHandler::RequestExitInterstitialAd() {
    if (exitinterstitialAdLoaded) return;
    request(AdFormat::Interstitial, adUnitId_android_exit_interstitial, exitinterstitial,
            [](const std::string& error) {
                if (!error.empty()) return logInterstitialFailure(error);
                listenToExitInterstitial();
                exitinterstitialAdLoaded = true;
            });
}

void AdNetworkHandler::RequestRewardBasedVideoAd() {
    request(AdFormat::Rewarded, adUnitId_android_reward, rewardBasedVideo, [](const std::string& error) {
        rewardAdLoaded = error.empty();
        if (rewardAdLoaded) return listenToRewardedAd();
        log::error("Rewarded ad failed to load an ad with error : {}", error);
        // Only raised here; onUpdate sees it and starts the delayed retry. The interstitial
        // requests have no such retry.
        isRewardedAdFailedToLoad = true;
    });
}

}  // namespace hm
