/*
 * Prepares a screen in two steps: onCreate secures the game master and counts the visit, then
 * onStart saves and announces the scene. The announcement comes second because the JobWorker may
 * belong to the master just built.
 */
#include "toolkit/control/base_controller.h"

#include "platform/core/log.h"
#include "platform/services/settings.h"
#include "toolkit/control/game_master.h"
#include "toolkit/control/job_worker.h"
#include "toolkit/utils/stored_flags.h"

namespace hm {

void BaseController::onCreate() {
    const bool hasMaster = GameMaster::instance && !GameMaster::instance->isDestroyed();
    if (!hasMaster && gameMaster) instantiate(gameMaster, node()).name += "(Clone)";
    numofEnterScene = CUtils::IncreaseNumofEnterScene(sceneName);
}

void BaseController::onStart() {
    settings().save();
    if (JobWorker::instance) JobWorker::instance->onEnterScene(sceneName);
}

void BaseController::onPause(bool) {
    log::info("On Application Pause");
    settings().save();
}

}  // namespace hm
