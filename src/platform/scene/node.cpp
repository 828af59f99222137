/*
 * Keeps the tree of scene objects, in which each node owns its children and behaviours. Moving,
 * switching or destroying a node ends in `refreshActive()`, which first updates the flags down the
 * branch and then lets the affected behaviours react. Destroyed nodes and removed behaviours are
 * handed over to the world instead of being freed here. Top-level nodes hang under a holder node,
 * which `parent()` hides.
 */
#include "platform/scene/node.h"

#include <algorithm>

#include "platform/scene/world.h"

namespace hm {
namespace {

template <class T>
auto positionOf(std::vector<std::unique_ptr<T>>& list, const T* item) {
    return std::ranges::find_if(list, [item](const auto& entry) { return entry.get() == item; });
}

template <class T>
std::unique_ptr<T> takeOut(std::vector<std::unique_ptr<T>>& list, const T* item) {
    const auto at = positionOf(list, item);
    // Null when the item is not in the list; otherwise the rest keep their order.
    if (at == list.end()) return nullptr;
    auto taken = std::move(*at);
    list.erase(at);
    return taken;
}

}  // namespace

Node& Node::addChild(std::string childName) {
    Node& added = *children_.emplace_back(std::make_unique<Node>(std::move(childName)));
    added.parent_ = this;
    added.activeInTree_ = activeInTree_;
    // A child added to a destroyed node is destroyed from the start, and so never becomes active.
    added.destroyed_ = destroyed_;
    return added;
}

Node* Node::parent() const {
    return parent_ && parent_->parent_ ? parent_ : nullptr;
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> list;
    list.reserve(children_.size());
    for (const auto& entry : children_) list.push_back(entry.get());
    return list;
}

Node* Node::find(std::string_view descendant) const {
    // Direct children are preferred to deeper ones; after them each branch is searched in turn.
    for (const auto& entry : children_)
        if (entry->name == descendant) return entry.get();
    for (const auto& entry : children_)
        if (Node* found = entry->find(descendant)) return found;
    return nullptr;
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

std::string Node::path() const {
    return parent() ? parent()->path() + "/" + name : name;
}

int Node::siblingIndex() const {
    return static_cast<int>(positionOf(parent_->children_, this) - parent_->children_.begin());
}

void Node::setSiblingIndex(int index) {
    if (destroyed_) return;
    // Taken out first, so the index counts among the remaining siblings: in a, b, c, moving a to 1
    // gives b, a, c.
    auto self = detach();
    auto& siblings = parent_->children_;
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->childCount()), std::move(self));
}

void Node::setParent(Node* newParent, Keep keep) {
    const Vec3 oldPosition = position(), oldScale = worldScale();
    const Vec2 oldSize = size();
    moveUnder(newParent ? *newParent : world().sceneHolder());
    if (keep == Keep::LocalPlacement) return;

    setSize(oldSize);
    setPosition(oldPosition);
    const Vec3 newScale = worldScale();
    // Corrects by the ratio: a local scale of 2 put under a parent scaled by 4 shows as 8, so it
    // is multiplied by 2/8 and shows as 2 again. An axis scaled to zero cannot be corrected and is
    // left alone.
    for (int axis = 0; axis < 3; ++axis)
        if (newScale[axis] != 0) scale[axis] *= oldScale[axis] / newScale[axis];
}

void Node::keepAcrossScenes() {
    moveUnder(world().keptHolder());
}

void Node::moveUnder(Node& newParent) {
    // A node counts as within itself, so this refuses both itself and its own descendants, which
    // would make a loop.
    if (destroyed_ || &newParent == parent_ || newParent.isWithin(*this)) return;
    if (newParent.destroyed_) return destroy();
    // `detach()` looks in the old parent's list, so `parent_` may change only afterwards.
    newParent.children_.push_back(detach());
    parent_ = &newParent;
    refreshActive();
}

std::unique_ptr<Node> Node::detach() {
    return takeOut(parent_->children_, this);
}

Node& Node::setActive(bool active) {
    active_ = active;
    refreshActive();
    return *this;
}

// The flags of the whole branch are settled before any behaviour hears of it, since one may change the tree.
void Node::refreshActive() {
    std::vector<Behaviour*> affected;
    spreadActive(affected);
    // Stable, so that behaviours of equal order keep the order of the tree.
    std::ranges::stable_sort(affected, {}, &Behaviour::order);
    for (Behaviour* behaviour : affected) behaviour->refresh();
}

void Node::spreadActive(std::vector<Behaviour*>& affected) {
    const bool now = active_ && !destroyed_ && parent_->activeInTree_;
    // Nothing below can have changed either, since children depend on this flag, so the branch is
    // left here.
    if (now == activeInTree_) return;
    activeInTree_ = now;
    for (const auto& behaviour : behaviours_) {
        if (!now && !destroyed_) behaviour->stopRoutines();
        affected.push_back(behaviour.get());
    }
    for (const auto& entry : children_) entry->spreadActive(affected);
}

void Node::destroy() {
    if (destroyed_) return;
    // The whole branch is marked first, so that no behaviour in it can be created or enabled by
    // the refresh below.
    markDestroyed();
    world().bury(detach());
    // Still works on this node after ownership has passed on, so `bury()` must not free it at
    // once. `parent_` stays set and is read here.
    refreshActive();
}

void Node::markDestroyed() {
    destroyed_ = true;
    for (const auto& behaviour : behaviours_) behaviour->destroyed_ = true;
    for (const auto& entry : children_) entry->markDestroyed();
}

void Node::destroyChildren() {
    // Goes through a copy, because each destroyed child removes itself from `children_`.
    for (Node* entry : children()) entry->destroy();
}

Behaviour& Node::attach(std::unique_ptr<Behaviour> behaviour, bool stepped) {
    Behaviour& added = *behaviours_.emplace_back(std::move(behaviour));
    added.node_ = this;
    added.stepped_ = stepped;
    added.destroyed_ = destroyed_;
    // Runs with the node already set, but before the world admits the behaviour.
    added.onAttach();
    world().admit(added);
    return added;
}

std::unique_ptr<Behaviour> Node::release(Behaviour& behaviour) {
    return takeOut(behaviours_, &behaviour);
}

}  // namespace hm
