// The base of a screen's controller. It sees that the game master exists, counts the visit, announces it,
// and saves the settings whenever the screen opens or the app is paused or resumed. An override of one of
// its steps calls the base's.
#pragma once

#include <string>

#include "platform/scene/world.h"

namespace hm {

class BaseController : public Behaviour {
public:
    // Built, as its name followed by "(Clone)", when there is no GameMaster.
    Template gameMaster;
    std::string sceneName;

    void onCreate() override;
    void onStart() override;
    void onPause(bool paused) override;

protected:
    int numofEnterScene = 0;  // with this visit
};

}  // namespace hm
