// The root that a toolkit game keeps across its scenes, carrying its configuration and its event hub.
#pragma once

#include "platform/scene/world.h"
#include "toolkit/control/config_controller.h"

namespace hm {

class GameMaster : public Behaviour {
public:
    static inline Ref<GameMaster>& instance = processState<Ref<GameMaster>>();

    void onCreate() override { keepFirstCopy(instance, *this); }
};

// For BaseController::gameMaster: a GameMaster with a ConfigController, a JobWorker and a Sound.
Template gameMasterTemplate(GameConfig config);

}  // namespace hm
