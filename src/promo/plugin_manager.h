// The long-lived object of cross-promotion. It owns the icon service and runs its routines, so that a
// download goes on when the screen changes. The home scene creates it, and the first copy stays.
#pragma once

#include <functional>
#include <memory>

#include "platform/scene/scenes.h"
#include "platform/scene/signal.h"
#include "promo/icons/more_apps_thumb.h"

namespace hm {

// Finds what has been put directly under the plugin's object.
class PluginResources : public Behaviour {
public:
    Node* GetSceneObject(std::string_view name) const;

    template <class T>
    T* GetComponent(std::string_view name) const {
        const Node* child = GetSceneObject(name);
        return child ? child->get<T>() : nullptr;
    }
};

class PluginManager : public Behaviour {
public:
    static inline Ref<PluginManager>& Instance = processState<Ref<PluginManager>>();
    static inline bool& IsDebugBuild = processState<bool>(false);

    Ref<PluginResources> pluginResources;
    std::unique_ptr<MoreAppsThumb> moreAppsThumb;
    Signal<bool> webViewClosed;

    static bool IsReady() { return Instance.get() != nullptr; }
    static Canvas* FetchCanvas();
    static void Log(std::string_view /*message*/) {}

    // Runs `action` at once, in a routine that ends a frame later.
    Job RunAction(std::function<void()> action);

    void onCreate() override;
    void onUpdate() override;
};

void addPromoServices(Scene& scene);

}  // namespace hm
