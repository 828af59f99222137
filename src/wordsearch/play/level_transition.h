// The word search's own change of scene, by name: the screen dims for a second, taking no presses, and the
// scene is loaded.
#pragma once

#include "platform/core/process_state.h"
#include "platform/motion/animator.h"

namespace hm::wordsearch {

class LevelTransition : public Behaviour {
public:
    static constexpr float transitionTime = 1;
    static inline Ref<LevelTransition>& Instance = processState<Ref<LevelTransition>>();

    // The caller runs it, so it ends with the caller.
    Routine SceneTransition(std::string sceneName);

    Ref<Animator> transition;

    void onStart() override { Instance = this; }
};

}  // namespace hm::wordsearch
