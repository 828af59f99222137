/*
 * Serves ad requests with local cards. load() judges the request and hands out a HouseAd that can
 * be shown once, while createBanner() hands out a HouseBanner that puts up its strip after its own
 * load(). Steps such as "requested", "shown" and "closed" go to the adWatcher at once through
 * report(); the caller's notices mostly wait for the next frame in send(). All full-screen ads
 * share adOnScreen, which keeps a second one from opening over the first.
 */
#include "app/overlays/house_ads.h"

#include "app/overlays/house_ad_views.h"
#include "platform/scene/world.h"
#include "platform/services/consent.h"
#include "platform/services/services.h"
#include "theme/palette.h"

namespace hm::app {
namespace {

constexpr float kPlainDpi = 160;
constexpr const char* kRefusal = "the player has refused ads";

Ref<Node>& adOnScreen = processState<Ref<Node>>();

std::string nameOf(AdFormat format) {
    // Indexed by the value of AdFormat, so the names must keep the order of that enum, and a new
    // format needs a name here.
    constexpr std::array kNames{"banner", "interstitial", "rewarded", "app_open"};
    return kNames[static_cast<size_t>(format)];
}

void report(AdFormat format, std::string state, std::map<std::string, std::string> details = {}) {
    details["state"] = std::move(state);
    if (const auto& watcher = currentServices().adWatcher) watcher(nameOf(format), std::move(details));
}

bool adsAreRefused() {
    return consent().status() == ConsentStatus::Refused;
}

// Returns why the request will fail, or "".
std::string takeRequest(AdFormat format, const std::string& unitId, AdRequest request) {
    // The request is a copy, so the caller's extras stay as they were.
    request.extras["unit"] = unitId;
    report(format, "requested", std::move(request.extras));
    if (adsAreRefused()) return kRefusal;
    return config().ads.failure == AdFailure::Load ? "no ad is available" : "";
}

template <class Notice, class... Details>
void send(const Notice& notice, const Details&... details) {
    // Copies the notice and its details, since their owner may be gone by the next frame. A notice
    // that was not set is skipped.
    if (notice) deferToNextFrame([=] { notice(details...); });
}

class HouseAd : public FullScreenAd, public std::enable_shared_from_this<HouseAd> {
public:
    explicit HouseAd(AdFormat format) : format_(format) {}

    bool canShow() const override { return !spent_; }

    void show(std::function<void(const AdReward&)> earned) override {
        // Consent is looked at again because the player may have refused since the load. A failed
        // attempt does not spend the ad.
        if (const std::string problem = obstacle(); !problem.empty()) {
            report(format_, "failed");
            return send(failedToOpen, problem);
        }
        spent_ = true;
        // The handlers share ownership, so the ad lives as long as its poster needs it, even if
        // the caller lets go.
        const auto self = shared_from_this();
        FullScreenCalls calls{.clicked = [self] { send(self->clicked); },
                              .closed = [self] { self->close(); }};
        if (format_ == AdFormat::Rewarded)
            calls.earned = [earned] {
                report(AdFormat::Rewarded, "earned");
                send(earned, AdReward{"Reward", 1});
            };
        adOnScreen = showFullScreenAd(std::move(calls));
        report(format_, "shown");
        send(opened);
        send(impression);
        send(paid, int64_t{0}, std::string("USD"));
    }

private:
    std::string obstacle() const {
        if (adsAreRefused()) return kRefusal;
        if (spent_) return "the ad has been shown already";
        // The ref may still name the last poster, which blocks a new ad only until it is
        // destroyed.
        if (adOnScreen && !adOnScreen->isDestroyed()) return "another ad is on screen";
        return config().ads.failure == AdFailure::Show ? "the ad could not be opened" : "";
    }

    void close() {
        report(format_, "closed");
        send(closed);
    }

    AdFormat format_;
    bool spent_ = false;
};

class HouseBanner : public BannerView, public std::enable_shared_from_this<HouseBanner> {
public:
    explicit HouseBanner(std::string unitId) : unitId_(std::move(unitId)) {}
    ~HouseBanner() override {
        // The strip outlasts scene changes, so it has to be taken down together with its banner.
        if (strip_) strip_->destroy();
    }

    void load(const AdRequest& request) override {
        // takeRequest() runs now, and only its answer waits. The weak pointer lets the banner be
        // dropped in the meantime, and the answer is then discarded.
        deferToNextFrame([weak = weak_from_this(), error = takeRequest(AdFormat::Banner, unitId_, request)] {
            if (const auto self = weak.lock()) self->finishLoading(error);
        });
    }

private:
    void finishLoading(const std::string& error) {
        if (!error.empty()) {
            // Called directly, as this already runs on a later frame than load(). Once the strip
            // is up, another successful load changes nothing.
            if (failedToLoad) failedToLoad(error);
        } else if (!strip_) {
            strip_ = showBanner([this] { send(opened); });
            report(AdFormat::Banner, "shown");
        }
    }

    std::string unitId_;
    Ref<Node> strip_;
};

}  // namespace

void HouseAds::start(std::function<void()> started) {
    send(started);
}

void HouseAds::load(AdFormat format, const std::string& unitId, const AdRequest& request, Loaded done) {
    const std::string error = takeRequest(format, unitId, request);
    // A failed load passes a null ad and the reason, a good one the ad and an empty text.
    send(done, error.empty() ? std::make_shared<HouseAd>(format) : nullptr, error);
}

// The strip that every screen leaves clear decides the banner's size.
std::shared_ptr<BannerView> HouseAds::createBanner(const std::string& unitId, AdSize) {
    return std::make_shared<HouseBanner>(unitId);
}

std::string HouseAds::sampleUnitId(AdFormat format) const {
    return "house-sample/" + nameOf(format);
}

AdSize HouseAds::adaptiveBannerSize(int width) const {
    // Keeps the strip's proportions: half the reference width gives half of kBannerHeight, with
    // any fraction cut off.
    return {width, static_cast<int>(width * theme::kBannerHeight / theme::kReference.x)};
}

float HouseAds::scaleFactor() const {
    // A screen of 240 dpi gives 1.5; anything below 160 still gives 1.
    return std::max(world().screen.dpi / kPlainDpi, 1.f);
}

}  // namespace hm::app
