/*
 * Fills the service slots that are still empty with the app's own versions, then registers reward
 * sources and scenes and loads the home scene.
 */
#include "app/application.h"

#include "app/overlays/consent_overlay.h"
#include "app/overlays/house_ads.h"
#include "app/overlays/share_overlay.h"
#include "app/overlays/toast_overlay.h"
#include "app/reward_sources.h"
#include "app/scene_list.h"
#include "platform/scene/scenes.h"
#include "services/scene_index.h"

namespace hm::app {

void start(Services& services) {
    if (!services.toasts) services.toasts = std::make_unique<ToastOverlay>();
    if (!services.shareSheet) services.shareSheet = std::make_unique<ShareOverlay>();

    if (!services.consent) services.consent = std::make_unique<ConsentOverlay>();
    if (!services.ads) services.ads = std::make_unique<HouseAds>();
    // Both registrations come before the load, which needs the home scene to be known.
    addRewardSources();
    addScenes();
    scenes().load(scene_index::kHome);
}

}  // namespace hm::app
