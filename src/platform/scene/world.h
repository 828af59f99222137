// The world holds every scene object, those of the active scene and those kept across scenes, and takes
// their behaviours through the steps of a frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/process_state.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"

namespace hm {

// The surface the game is shown on.
struct Screen {
    int width = 540;  // pixels
    int height = 1080;
    float dpi = 0;  // 0 when unknown

    Vec2 size() const { return {width, height}; }
};

class World {
public:
    Screen screen;

    // A new root of the active scene.
    Node& create(std::string name) { return sceneHolder().addChild(std::move(name)); }

    // Those of the active scene, then those that are kept.
    std::vector<Node*> roots() const;

    // Lookups see active objects only, parents before children.
    Node* find(std::string_view name) const;
    Node* findByTag(std::string_view tag) const;
    std::vector<Node*> findAllByTag(std::string_view tag) const;
    std::vector<Node*> activeNodes() const;

    template <class T>
    T* findBehaviour() const {
        for (Node* node : activeNodes())
            if (T* match = node->get<T>()) return match;
        return nullptr;
    }

    // --- For the runtime ---

    // Behaviours added by `builder` are created together when it returns, once their fields are set.
    void build(const std::function<void()>& builder);
    void startPending();
    void step(void (Behaviour::*step)());
    void notify(const std::function<void(Behaviour&)>& notice);
    void destroyScene();
    void destroyEverything();

    // Sends the destroy step to what was destroyed this frame, and frees it.
    void sweep();

private:
    friend class Behaviour;
    friend class Node;

    Node& sceneHolder() const { return *scene_; }
    Node& keptHolder() const { return *kept_; }
    void admit(Behaviour& behaviour);
    void startSoon(Behaviour& behaviour) { unstarted_.push_back(behaviour); }
    void bury(std::unique_ptr<Node> node) { deadNodes_.push_back(std::move(node)); }
    void bury(std::unique_ptr<Behaviour> behaviour) { deadBehaviours_.push_back(std::move(behaviour)); }
    void sendDestroy(Node& node);

    std::unique_ptr<Node> scene_ = std::make_unique<Node>("");
    std::unique_ptr<Node> kept_ = std::make_unique<Node>("");
    int buildDepth_ = 0;
    std::vector<Behaviour*> unreleased_;
    std::vector<Ref<Behaviour>> unstarted_;
    std::vector<Behaviour*> stepped_;  // by order()
    std::vector<std::unique_ptr<Node>> deadNodes_;
    std::vector<std::unique_ptr<Behaviour>> deadBehaviours_;
};

World& world();

// A template is a function that builds an object under a parent.
using Template = std::function<Node&(Node& parent)>;

// Builds a template in a running scene; its behaviours are created once all of it stands.
Node& instantiate(const Template& source, Node& parent);

// The creation step of a long-lived service, where the first copy wins: it becomes `instance` and outlives
// scene changes; a later copy destroys its object and gets false.
template <class T>
bool keepFirstCopy(Ref<T>& instance, T& copy) {
    if (instance && !instance->isDestroyed()) {
        copy.node().destroy();
        return false;
    }
    instance = copy;
    copy.node().keepAcrossScenes();
    return true;
}

}  // namespace hm
