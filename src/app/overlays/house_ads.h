// The desktop's advertising service. It has no network behind it: every ad is a card for one of our own
// games. The configuration can make its loads or its shows fail.
#pragma once

#include "platform/services/ads.h"

namespace hm::app {

class HouseAds : public Ads {
public:
    void start(std::function<void()> started) override;
    void load(AdFormat format, const std::string& unitId, const AdRequest& request, Loaded done) override;
    std::shared_ptr<BannerView> createBanner(const std::string& unitId, AdSize size) override;
    std::string sampleUnitId(AdFormat format) const override;
    AdSize adaptiveBannerSize(int width) const override;
    float scaleFactor() const override;
};

}  // namespace hm::app
