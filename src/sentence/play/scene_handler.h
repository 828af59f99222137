// The ways out of the gameplay screen, and the way into it from the game's own home.
#pragma once

#include "platform/core/process_state.h"
#include "platform/scene/behaviour.h"

namespace hm::sentence {

class SceneHandler : public Behaviour {
public:
    static inline Ref<SceneHandler>& Instance = processState<Ref<SceneHandler>>();

    // To the level grid of the category being played.
    void GoToHomeScreen();

    // These two load at once, without the transition.
    static void GoToLevelScreen();
    static void GoToGameplayScreen();

    void onCreate() override { Instance = this; }
};

}  // namespace hm::sentence
