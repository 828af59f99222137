#include "shell/screens/scenes/scenes.h"
#include "shell/services/long_lived.h"
#include "theme/page.h"

namespace hm {

void buildHome(Scene& scene) {
    addShellServices(scene);
    theme::page(scene, {.title = "Hallowmere"});
}

}  // namespace hm
