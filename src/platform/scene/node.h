// A scene object: a name, a place in the tree, a rectangle laid out within its parent's, and behaviours.
//
// The rectangle hangs from two anchors, given as fractions of the parent's rectangle. Where they coincide
// `sizeDelta` is the size; where they differ the rectangle stretches and `sizeDelta` is added to the
// stretch. `anchoredPosition` moves the pivot from its anchored place, and local coordinates count from
// the pivot. Nothing is cached, so the fields can simply be assigned.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"

namespace hm {

namespace anchor {
constexpr Vec2 kTopLeft{0, 1}, kTop{.5f, 1}, kTopRight{1, 1};
constexpr Vec2 kLeft{0, .5f}, kCentre{.5f, .5f}, kRight{1, .5f};
constexpr Vec2 kBottomLeft{0, 0}, kBottom{.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

class Node : public Tracked {
public:
    explicit Node(std::string name) : name(std::move(name)) {}

    std::string name;
    std::string tag;

    // --- The tree ---

    Node& addChild(std::string childName);
    Node* parent() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Node& child(int index) const { return *children_.at(index); }

    // A copy of the list, so the loop may add, move and destroy children.
    std::vector<Node*> children() const;

    // The first descendant of that name, active or not.
    Node* find(std::string_view descendant) const;
    bool isWithin(const Node& ancestor) const;
    std::string path() const;

    // Later siblings are drawn over earlier ones.
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void bringToFront() { setSiblingIndex(std::numeric_limits<int>::max()); }

    // No parent makes it a root of the active scene.
    enum class Keep { LocalPlacement, WorldPlacement };
    void setParent(Node* newParent, Keep keep = Keep::LocalPlacement);

    // Makes it a root that outlives scene changes.
    void keepAcrossScenes();

    bool isActive() const { return active_; }
    bool isActiveInTree() const { return activeInTree_; }
    Node& setActive(bool active);

    // Switches the object off and takes it out of the tree now; handles to it empty when the frame ends.
    void destroy();
    void destroyChildren();

    // --- Behaviours ---

    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...), kHasSteps<T>));
    }

    template <class T>
    T* get() const {
        for (const auto& behaviour : behaviours_)
            if (auto* match = dynamic_cast<T*>(behaviour.get())) return match;
        return nullptr;
    }

    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> matches;
        for (const auto& behaviour : behaviours_)
            if (auto* match = dynamic_cast<T*>(behaviour.get())) matches.push_back(match);
        return matches;
    }

    // On this object, or else the first below it, active or not.
    template <class T>
    T* getBelow() const {
        T* match = get<T>();
        for (size_t i = 0; !match && i < children_.size(); ++i) match = children_[i]->getBelow<T>();
        return match;
    }

    // On this object, or else the nearest above it.
    template <class T>
    T* getAbove() const {
        T* match = get<T>();
        return match || !parent_ ? match : parent_->getAbove<T>();
    }

    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }

    // --- Layout ---

    Vec2 anchorMin = anchor::kCentre;
    Vec2 anchorMax = anchor::kCentre;
    Vec2 pivot = anchor::kCentre;
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{0};
    Vec2 maxSize{std::numeric_limits<float>::max()};  // stretching stops here

    // A fixed size, with the pivot `offset` from one point of the parent.
    Node& place(Vec2 at, Vec2 offset, Vec2 newSize);
    // Stretches between two fractions of the parent, less the insets.
    Node& span(Vec2 from, Vec2 to, Insets insets = {});
    Node& fill(Insets insets = {}) { return span({0, 0}, {1, 1}, insets); }
    // A full-width band, `gap` from the parent's top or bottom and `margin` from each side.
    Node& bandAtTop(float gap, float height, float margin = 0);
    Node& bandAtBottom(float gap, float height, float margin = 0);

    Vec2 size() const;
    void setSize(Vec2 newSize);
    Rect rect() const { return rectFor(size()); }

    // The lower-left and upper-right corners, measured from their anchors.
    Vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 offsetMax() const { return offsetMin() + sizeDelta; }
    void setOffsets(Vec2 min, Vec2 max);

    // --- Transform ---

    float depth = 0;   // the local z
    Vec3 rotation{0};  // degrees, applied about z, then x, then y
    Vec3 scale{1};

    // Passing effects, kept apart from `scale` so that overlapping ones cannot leave it changed.
    Vec3 punch{0};      // added to the scale
    float squeeze = 1;  // multiplies it

    // Declares the scale at which the object has its laid-out size, and sets it. A punch of 50 on an
    // object that rests at 300 is a bounce of a sixth.
    Node& restAt(float restingScale);
    float restingScale() const { return restingScale_; }

    Vec3 localPosition() const;
    void setLocalPosition(Vec3 local);
    void setLocalPosition(Vec2 local) { setLocalPosition(lift(local, depth)); }

    // In world units.
    Vec3 position() const;
    void setPosition(Vec3 world);
    void setPosition(Vec2 world) { setPosition(lift(world, position().z)); }
    Vec3 toWorld(Vec3 local) const;
    Vec3 toLocal(Vec3 world) const;
    Vec3 worldScale() const;
    Rect worldBounds() const;
    Matrix worldMatrix() const;

    // For passes over the whole tree, which hand each parent's rectangle down.
    Vec2 sizeWithin(const Rect& parentRect) const;
    Rect rectFor(Vec2 ownSize) const { return {-pivot * ownSize, (1.f - pivot) * ownSize}; }
    Affine placementWithin(const Rect& parentRect) const;

    // --- How the object and everything below it is shown ---

    float alpha = 1;
    std::optional<int> sortingOrder;  // drawn over everything of a lower order; inherited when unset
    bool clipsChildren = false;       // a mask: nothing below is seen or pressed outside the rectangle
    bool ignoresPointer = false;
    bool contained = false;  // promises that nothing below reaches far outside, so it can be skipped whole

private:
    friend class Behaviour;
    friend class World;

    Behaviour& attach(std::unique_ptr<Behaviour> behaviour, bool stepped);
    std::unique_ptr<Behaviour> release(Behaviour& behaviour);
    std::unique_ptr<Node> detach();
    void moveUnder(Node& newParent);
    void markDestroyed();
    void refreshActive();
    void spreadActive(std::vector<Behaviour*>& affected);

    Rect parentRect() const { return parent_ ? parent_->rect() : Rect{}; }
    Vec2 anchorPoint(const Rect& parentRect) const;
    Vec3 shownScale() const { return (scale + punch) * (squeeze / restingScale_); }
    Matrix localMatrix(const Rect& parentRect) const;

    Node* parent_ = nullptr;  // for a root, the world's nameless holder
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    bool active_ = true;
    bool activeInTree_ = true;
    float restingScale_ = 1;
};

}  // namespace hm
