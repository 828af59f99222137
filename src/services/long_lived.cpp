/*
 * Adds four services to the given scene, each on a named node of its own, and has the transition
 * and the rating pacer build themselves through their own create functions.
 */
#include "services/long_lived.h"

#include "services/analytics.h"
#include "services/background_music.h"
#include "services/notification_manager.h"
#include "services/rate_us.h"
#include "services/transition_manager.h"
#include "toolkit/audio/sfx_sound.h"

namespace hm {

void addShellServices(Scene& scene) {
    scene.add("SFXsound").add<SFXsound>();
    scene.add("MainBgSound").add<MainBackgroundSound>();
    scene.add("InitAnalytics").add<InitAnalytics>();
    scene.add("NotificationManager").add<NotificationManager>();
    TransitionManager::create();
    RateUsController::create();
}

}  // namespace hm
