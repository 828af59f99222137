// The ad manager. It takes the consent step, starts the ads service, keeps one ad of each kind loaded, paces
// the interstitials, and grants or cancels the offer behind each rewarded ad. Its state lasts for the run;
// its one object, which lives with AdsController, acts on the service's notices in its per-frame step.
//
// The work is divided among ad_requests.cpp, interstitials.cpp and rewarded_ads.cpp.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/reward_source.h"
#include "platform/core/process_state.h"
#include "platform/scene/node.h"
#include "platform/scene/signal.h"
#include "platform/services/ads.h"

namespace hm {

class AdNetworkHandler : public Behaviour {
public:
    static inline Ref<AdNetworkHandler>& Instance = processState<Ref<AdNetworkHandler>>();

    Ref<Node> ConsentLoadingScreen;  // hidden when the consent step ends
    float loadRetryDelay = 10;

    // --- Start-up and requests ---

    // The player's choice; anything but kPersonalized asks for ads that are not personalised.
    static constexpr std::string_view kPersonalizationKey = "AdvetisementStatus";
    static constexpr std::string_view kPersonalized = "personalized";
    static constexpr std::string_view kNonPersonalized = "nonpersonalized";
    static constexpr std::string_view kConsentShownKey = "IS_CONSENT_SHOWN_KEY";

    // In place of a unit id: the service's sample ad.
    static constexpr const char* kTestAd = "TestAd";

    // A kind without an id is never requested.
    using UnitId = std::optional<std::string>;
    static void SetAndroidAdIds(UnitId banner, UnitId interstitial, UnitId exitInterstitial, UnitId rewarded);

    void LoadAds();
    static void ReloadAds();
    static void DestroyAllAds();

    static void RequestBannerAd();
    static void RequestInterstitialAd();
    static void RequestExitInterstitialAd();
    static void RequestRewardBasedVideoAd();

    // --- Interstitials ---

    static constexpr int64_t DELAY = 60;  // seconds of game time from one interstitial to the next

    static bool CanShowAd(bool updateLastAdShownTime);
    static void ShowInterstitialAd();
    static void ShowExitInterstitialAd();

    // --- Rewarded ads ---

    static inline std::vector<RewardSource>& rewardSources = processState<std::vector<RewardSource>>();
    static inline std::string& RewardVideoFrom = processState<std::string>();

    static bool CheckRewardAdLoaded() { return rewardAdLoaded && rewardBasedVideo; }
    static void ShowRewardBasedVideoAd();
    static void ResetRewardAdDataOnClose();
    static void RewardedAdSuccessful();

    // Set it before leaving the app on purpose, and call AppOpenAdService::HandleOnAdClosed afterwards.
    static inline bool& dontloadAppopen = processState<bool>(false);

    static inline Signal<>& OnInterstitialClosed = processState<Signal<>>();
    static inline Signal<>& OnRewardAdClosed = processState<Signal<>>();
    static inline Signal<>& consentStepFinished = processState<Signal<>>();

    void onCreate() override { Instance = this; }
    void onUpdate() override;

private:
    using Held = std::shared_ptr<FullScreenAd>;
    static constexpr const char* kNoUnit = "unexpected_platform";

    static void OnConsentInfoUpdated(const std::optional<std::string>& error);
    static void onConsentFormFinished(const std::optional<std::string>& error);
    static void hideConsentLoadingScreen();

    // Lets go of the held ad and loads another; `done` gets the error, which is empty once `held` is filled.
    static void request(AdFormat format, const std::string& unitId, Held& held,
                        std::function<void(const std::string& error)> done);
    static void listenToInterstitial();
    static void listenToExitInterstitial();
    static void listenToRewardedAd();

    static void CanNOtShowAds();
    Routine LoadAfterDelay();
    void retryLater();

    static inline std::string& adUnitId_android_banner = processState<std::string>(kNoUnit);
    static inline std::string& adUnitId_android_interstitial = processState<std::string>(kNoUnit);
    static inline std::string& adUnitId_android_exit_interstitial = processState<std::string>(kNoUnit);
    static inline std::string& adUnitId_android_reward = processState<std::string>(kNoUnit);

    static inline std::shared_ptr<BannerView>& bannerView = processState<std::shared_ptr<BannerView>>();
    static inline Held& interstitial = processState<Held>();
    static inline Held& exitinterstitial = processState<Held>();
    static inline Held& rewardBasedVideo = processState<Held>();

    static inline bool& bannerAdLoaded = processState<bool>(false);
    static inline bool& interstitialAdLoaded = processState<bool>(false);
    static inline bool& exitinterstitialAdLoaded = processState<bool>(false);
    static inline bool& rewardAdLoaded = processState<bool>(false);

    static inline bool& isRewardedAdSuccessful = processState<bool>(false);
    static inline bool& isRewardedAdClosed = processState<bool>(false);
    static inline bool& isRewardedAdFailedToLoad = processState<bool>(false);
    static inline double& lastAdShownTime = processState<double>(0.0);  // 0 until the first interstitial

    Job retry_;
};

}  // namespace hm
