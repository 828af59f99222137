/*
 * Sets up the lasting plugin object, on which the icon service and the network helpers run their
 * routines, and passes the service's close flag on as a signal.
 */
#include "promo/plugin_manager.h"

#include "platform/services/device.h"

namespace hm {
namespace {

Routine actThenWait(std::function<void()> action) {
    action();
    co_await nextFrame();
}

}  // namespace

Node* PluginResources::GetSceneObject(std::string_view name) const {
    for (Node* child : node().children())
        if (child->name == name) return child;
    return nullptr;
}

void PluginManager::onCreate() {
    IsDebugBuild = device().isDebugBuild();
    // Only the copy that becomes Instance goes on to create an icon service.
    if (!keepFirstCopy(Instance, *this)) return;
    pluginResources = node().get<PluginResources>();
    moreAppsThumb = std::make_unique<MoreAppsThumb>(*this);
}

void PluginManager::onUpdate() {
    // The exchange clears the flag as it reads it, so each setting raises the signal once.
    if (std::exchange(moreAppsThumb->moreAppsClose, false)) webViewClosed(true);
}

Canvas* PluginManager::FetchCanvas() {
    return world().findBehaviour<Canvas>();
}

Job PluginManager::RunAction(std::function<void()> action) {
    return run(actThenWait(std::move(action)));
}

void addPromoServices(Scene& scene) {
    Node& plugin = scene.add("PluginManager");
    // Added before the manager, whose onCreate looks for it on the same node.
    plugin.add<PluginResources>();
    plugin.add<PluginManager>();
}

}  // namespace hm
