#include "app/application.h"

#include "app/overlays/share_overlay.h"
#include "app/overlays/toast_overlay.h"
#include "app/scene_list.h"
#include "platform/scene/scenes.h"
#include "shell/services/scene_index.h"

namespace hm::app {

void start(Services& services) {
    if (!services.toasts) services.toasts = std::make_unique<ToastOverlay>();
    if (!services.shareSheet) services.shareSheet = std::make_unique<ShareOverlay>();

    addScenes();
    scenes().load(scene_index::kHome);
}

}  // namespace hm::app
