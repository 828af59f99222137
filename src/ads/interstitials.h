// The one way in which a game asks for an interstitial.
#pragma once

#include "ads/ad_network_handler.h"

namespace hm {

struct LoadInterstitialAds {
    // Shows one if it is loaded and a minute has passed since the last. No caller may skip that minute.
    static void LoadInterstitial(bool /*ignoreTimer*/ = false) { AdNetworkHandler::ShowInterstitialAd(); }
};

// How a back button leaves a game's screen: an interstitial if one is due, the click, and the change of
// scene.
void leaveThroughAdTo(int sceneIndex);

}  // namespace hm
