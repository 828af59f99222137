/*
 * Puts the shell's services in place: sound effects, music, analytics and notifications become
 * objects of the given scene, while transitions and ratings are created through their own static
 * functions, without it.
 */
#include "shell/services/long_lived.h"

#include "shell/services/analytics.h"
#include "shell/services/background_music.h"
#include "shell/services/notification_manager.h"
#include "shell/services/rate_us.h"
#include "shell/services/transition_manager.h"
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
