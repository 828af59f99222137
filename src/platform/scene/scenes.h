// The list of scenes and the change from one to another.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/camera.h"
#include "platform/scene/world.h"

namespace hm {

// What a scene's builder works on. Every scene begins with a main camera and nothing else.
class Scene {
public:
    explicit Scene(Camera& camera) : camera(camera) {}

    Node& add(std::string name) { return world().create(std::move(name)); }

    Camera& camera;
};

struct SceneEntry {
    std::string name;
    std::function<void(Scene&)> build;
};

class Scenes {
public:
    // A scene's index is its place in the order of adding.
    void add(SceneEntry entry) { list_.push_back(std::move(entry)); }
    const std::vector<SceneEntry>& list() const { return list_; }

    // The scene changes when the frame ends, to the last one asked for. An unknown one is logged and refused.
    bool load(int index);
    bool load(std::string_view name);

    int activeIndex() const { return active_; }
    // How many scenes have been opened, counting each reopening of the same one.
    int openings() const { return openings_; }
    std::string_view activeName() const;

    // Carries out the change that was asked for, if any. For the runtime.
    bool loadPending();

private:
    std::vector<SceneEntry> list_;
    int active_ = -1;
    int openings_ = 0;
    std::optional<int> pending_;
};

Scenes& scenes();

}  // namespace hm
