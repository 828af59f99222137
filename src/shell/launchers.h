// The ways from the shell into each game, which the home screen and the game-selection screen share, and
// the latter's controller.
#pragma once

#include <string>

#include "platform/scene/behaviour.h"

namespace hm {

// The button's sound, and the transition to that scene.
void launch(int sceneIndex);

// Opens the board at the furthest level reached.
void launchCrossword();

class GameSelectionController : public Behaviour {
public:
    // "CategoryMode" or "RandomMode".
    void GoToScene(const std::string& mode);

    void LoadCrossword() { launchCrossword(); }
    void LoadGlimfold();
    void LoadStrandory();
    void BackTOHome();
};

// A button's way to a scene by its name: at once, and silently.
class SelectionManager : public Behaviour {
public:
    void ChangeScene(const std::string& SceneName);
};

}  // namespace hm
