/*
 * Sets up a home scene from shell services, ad services and a titled page.
 */
#include "ads/ads_controller.h"
#include "shell/screens/scenes/scenes.h"
#include "shell/services/long_lived.h"
#include "theme/page.h"

namespace hm {

void buildHome(Scene& scene) {
    addShellServices(scene);
    addAdServices(scene);
    theme::page(scene, {.title = "Hallowmere"});
}

}  // namespace hm
