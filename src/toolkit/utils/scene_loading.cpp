/*
 * Scene changes meet in LoadScene, which uses the fader only when asked to and when one exists; a
 * reload passes it the active scene's name. The controller is looked up by tag.
 */
#include "toolkit/utils/scene_loading.h"

#include "platform/scene/scenes.h"
#include "toolkit/control/base_controller.h"
#include "toolkit/control/screen_fader.h"

namespace hm::CUtils {

void LoadScene(const std::string& sceneName, bool useScreenFader) {
    if (useScreenFader && ScreenFader::instance)
        ScreenFader::instance->GotoScene(sceneName);
    else
        scenes().load(sceneName);
}

void ReloadScene(bool useScreenFader) {
    LoadScene(std::string(scenes().activeName()), useScreenFader);
}

BaseController* GetGameController() {
    const Node* tagged = world().findByTag("GameController");
    return tagged ? tagged->get<BaseController>() : nullptr;
}

}  // namespace hm::CUtils
