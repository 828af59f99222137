/*
 * Looks after two trees, the scene's and the kept one, and takes behaviours from admission to
 * destruction. A behaviour admitted outside a build is released at once; inside one it waits until
 * the outermost build ends and releases the batch by order. Each step first starts whatever is
 * pending, then calls the live, started behaviours. What has been destroyed stays in the dead
 * lists until sweep has told it and frees it.
 */
#include "platform/scene/world.h"

#include <algorithm>

namespace hm {
namespace {

// Visits the active objects below `holder`, parents first, until `visit` returns true.
template <class Visit>
Node* search(const Node& holder, const Visit& visit) {
    for (int i = 0; i < holder.childCount(); ++i) {
        Node& node = holder.child(i);
        // An inactive object hides everything below it, so the whole branch is skipped.
        if (!node.isActive()) continue;
        if (visit(node)) return &node;
        if (Node* found = search(node, visit)) return found;
    }
    return nullptr;
}

template <class Visit>
Node* search(const Node& scene, const Node& kept, const Visit& visit) {
    Node* found = search(scene, visit);
    return found ? found : search(kept, visit);
}

}  // namespace

std::vector<Node*> World::roots() const {
    auto all = scene_->children();
    std::ranges::copy(kept_->children(), std::back_inserter(all));
    return all;
}

Node* World::find(std::string_view name) const {
    return search(*scene_, *kept_, [name](const Node& node) { return node.name == name; });
}

Node* World::findByTag(std::string_view tag) const {
    return search(*scene_, *kept_, [tag](const Node& node) { return node.tag == tag; });
}

std::vector<Node*> World::findAllByTag(std::string_view tag) const {
    auto nodes = activeNodes();
    std::erase_if(nodes, [tag](const Node* node) { return node->tag != tag; });
    return nodes;
}

std::vector<Node*> World::activeNodes() const {
    std::vector<Node*> nodes;
    search(*scene_, *kept_, [&](Node& node) {
        // Returning false keeps the search going, so it visits every active object.
        nodes.push_back(&node);
        return false;
    });
    return nodes;
}

void World::build(const std::function<void()>& builder) {
    ++buildDepth_;
    builder();
    // A nested build leaves its behaviours to the outermost one, so they are released together.
    if (--buildDepth_ > 0) return;

    auto built = std::exchange(unreleased_, {});
    std::ranges::stable_sort(built, {}, &Behaviour::order);
    // Released in a pass of its own, so that the first refresh already finds the whole batch
    // released.
    for (Behaviour* behaviour : built) behaviour->released_ = true;
    for (Behaviour* behaviour : built) behaviour->refresh();
}

void World::admit(Behaviour& behaviour) {
    if (behaviour.stepped_)
        stepped_.insert(std::ranges::upper_bound(stepped_, behaviour.order(), {}, &Behaviour::order),
                        &behaviour);
    if (buildDepth_ > 0) return unreleased_.push_back(&behaviour);
    behaviour.released_ = true;
    behaviour.refresh();
}

void World::startPending() {
    // An onStart may bring in more behaviours, so batches are taken until none is left.
    while (!unstarted_.empty()) {
        auto batch = std::exchange(unstarted_, {});
        std::erase_if(batch, [](const auto& behaviour) { return !behaviour; });
        std::ranges::stable_sort(batch, {}, [](const auto& behaviour) { return behaviour->order(); });
        for (Behaviour* behaviour : batch)
            if (behaviour->live_ && !std::exchange(behaviour->started_, true)) behaviour->onStart();
    }
}

void World::step(void (Behaviour::*step)()) {
    startPending();
    // Goes through a copy, since a step may admit behaviours and so change `stepped_`.
    for (Behaviour* behaviour : std::vector(stepped_))
        if (behaviour->live_ && behaviour->started_) (behaviour->*step)();
}

void World::notify(const std::function<void(Behaviour&)>& notice) {
    std::vector<Behaviour*> listeners;
    for (Node* node : activeNodes())
        for (const auto& behaviour : node->behaviours()) listeners.push_back(behaviour.get());
    std::ranges::stable_sort(listeners, {}, &Behaviour::order);
    for (Behaviour* listener : listeners)
        if (listener->live_) notice(*listener);
}

void World::destroyScene() {
    // A destroy step may put new objects into the scene, so this repeats until it is empty.
    while (scene_->childCount() > 0) {
        scene_->destroyChildren();
        sweep();
    }
}

void World::destroyEverything() {
    destroyScene();
    kept_->destroyChildren();
    sweep();
}

void World::sendDestroy(Node& node) {
    for (size_t i = 0; i < node.behaviours_.size(); ++i)
        if (node.behaviours_[i]->created_) node.behaviours_[i]->onDestroy();
    for (Node* child : node.children()) sendDestroy(*child);
}

// A destroy step may destroy more, or look at others that are going, so nothing is freed until all are told.
void World::sweep() {
    size_t behaviours = 0, nodes = 0;
    // Both sizes are read again each time round, so anything destroyed by an onDestroy is told in
    // this same sweep.
    while (behaviours < deadBehaviours_.size() || nodes < deadNodes_.size()) {
        if (nodes < deadNodes_.size())
            sendDestroy(*deadNodes_[nodes++]);
        else if (Behaviour& behaviour = *deadBehaviours_[behaviours++]; behaviour.created_)
            behaviour.onDestroy();
    }
    // Frees the routines of the destroyed while their owners still exist, and finished ones even
    // when nothing was destroyed.
    scheduler().sweep();
    if (behaviours + nodes == 0) return;
    // Must precede the clearing below, because it reads the behaviours through their pointers.
    std::erase_if(stepped_, [](const Behaviour* behaviour) { return behaviour->isDestroyed(); });
    deadBehaviours_.clear();
    deadNodes_.clear();
}

World& world() {
    static World& instance = processState<World>();
    return instance;
}

Node& instantiate(const Template& source, Node& parent) {
    Node* built = nullptr;
    // Built as one batch, so no behaviour in it is released before the whole template stands.
    world().build([&] { built = &source(parent); });
    return *built;
}

}  // namespace hm
