#include "toolkit/control/game_master.h"

#include "toolkit/audio/sound.h"
#include "toolkit/control/job_worker.h"

namespace hm {

Template gameMasterTemplate(GameConfig config) {
    return [config = std::move(config)](Node& parent) -> Node& {
        Node& root = parent.addChild("GameMaster");
        // First, so that a second copy is gone before the others can take the first one's place.
        root.add<GameMaster>();
        root.add<ConfigController>(config);
        root.add<JobWorker>();
        root.add<Sound>();
        return root;
    };
}

}  // namespace hm
