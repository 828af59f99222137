// Shows an ad when the player comes back from the background, unless it was the game that sent them away:
// see AdNetworkHandler::dontloadAppopen.
#pragma once

#include <memory>

#include "platform/scene/world.h"
#include "platform/services/ads.h"

namespace hm {

class AppOpenAdService : public Behaviour {
public:
    static inline Ref<AppOpenAdService>& Instance = processState<Ref<AppOpenAdService>>();

    // Ends the suppression two seconds from now. It does nothing where there is no service.
    static void HandleOnAdClosed();

    void RequestAppOpenAds();
    void DestroyAppOpenAd();

    bool showTestAds = false;
    bool _appOpenAdLoaded = false;

    void onCreate() override { keepFirstCopy(Instance, *this); }
    void onStart() override;
    void onPause(bool paused) override;
    void onFocus(bool hasFocus) override;

private:
    void keep(std::shared_ptr<FullScreenAd> ad);

    std::shared_ptr<FullScreenAd> _appOpenAd;
    bool _isPaused = false;
};

}  // namespace hm
