/*
 * Keeps the request for a scene change apart from the change itself: load checks an index and
 * stores it, and loadPending later destroys the old scene, builds the new one around a fresh main
 * camera and sends the notices.
 */
#include "platform/scene/scenes.h"

#include <algorithm>

#include "platform/core/log.h"

namespace hm {

bool Scenes::load(int index) {
    if (index < 0 || index >= std::ssize(list_)) {
        log::error("There is no scene {}", index);
        return false;
    }
    pending_ = index;
    return true;
}

bool Scenes::load(std::string_view name) {
    const auto entry = std::ranges::find(list_, name, &SceneEntry::name);
    if (entry != list_.end()) return load(static_cast<int>(entry - list_.begin()));
    log::error("There is no scene named \"{}\"", name);
    return false;
}

std::string_view Scenes::activeName() const {
    return active_ < 0 ? std::string_view() : list_[active_].name;
}

bool Scenes::loadPending() {
    if (!pending_) return false;
    // Emptied before the work below, so that a load called while the new scene is built or
    // notified stays pending for the next call.
    const int index = *std::exchange(pending_, std::nullopt);
    world().destroyScene();
    active_ = index;
    ++openings_;
    log::info("Opening {}", activeName());
    world().build([this] {
        Scene scene(Camera::createMain());
        list_[active_].build(scene);
    });
    world().notify([](Behaviour& behaviour) { behaviour.onActiveSceneChanged(); });
    world().notify([](Behaviour& behaviour) { behaviour.onSceneLoaded(); });
    world().startPending();
    return true;
}

Scenes& scenes() {
    static Scenes& instance = processState<Scenes>();
    return instance;
}

}  // namespace hm
