/*
 * Starts the dimming, waits it out and then loads the scene from a name copied into the coroutine.
 */
#include "wordsearch/play/level_transition.h"

#include "platform/core/log.h"
#include "platform/scene/scenes.h"

namespace hm::wordsearch {

Routine LevelTransition::SceneTransition(std::string sceneName) {
    log::info("In transition");
    transition->trigger("Start");
    co_await seconds(transitionTime);
    scenes().load(sceneName);
}

}  // namespace hm::wordsearch
