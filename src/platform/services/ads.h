// The advertising service: a banner, and full-screen ads that are loaded first and shown later. Every
// completion and notice comes on the main thread, a frame or more after its cause. An ad is destroyed by
// letting go of it; one that is on screen lasts until it has closed.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hm {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };

struct AdRequest {
    std::map<std::string, std::string> extras;
};

struct AdReward {
    std::string type;
    int amount = 0;
};

// In units that do not depend on the screen's density.
struct AdSize {
    int width = 0;
    int height = 0;
};

class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    // An ad can be shown once.
    virtual bool canShow() const = 0;

    // Followed by `opened` and in the end `closed`, or else by `failedToOpen` alone.
    virtual void show(std::function<void(const AdReward&)> earned = nullptr) = 0;

    std::function<void()> opened, closed, impression, clicked;
    std::function<void(const std::string& error)> failedToOpen;
    std::function<void(int64_t amount, const std::string& currency)> paid;
};

// Shown along the bottom of the screen from when it has loaded.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void load(const AdRequest& request) = 0;

    std::function<void()> opened;
    std::function<void(const std::string& error)> failedToLoad;
};

class Ads {
public:
    // The ad is null exactly when there is an error.
    using Loaded = std::function<void(std::shared_ptr<FullScreenAd> ad, const std::string& error)>;

    virtual ~Ads() = default;

    virtual void start(std::function<void()> started) = 0;

    virtual void load(AdFormat format, const std::string& unitId, const AdRequest& request, Loaded done) = 0;
    virtual std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdSize size) = 0;

    virtual std::string sampleUnitId(AdFormat format) const = 0;
    virtual AdSize adaptiveBannerSize(int width) const = 0;

    // Pixels to one unit of an AdSize.
    virtual float scaleFactor() const = 0;

    // Applies to every later request.
    std::vector<std::string> testDevices;
};

Ads& ads();

}  // namespace hm
