/*
 * Finds which hit areas a moving circle meets, and tells listeners of entries and exits. Enabled
 * colliders register in one list, which along() tests and orders by when they are hit; at() and
 * within() are the same query without movement. sweepTriggers() runs each live moving collider
 * along the way since its last sweep, and compares what it meets with what it touched before.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include "platform/core/process_state.h"
#include "platform/scene/node.h"

namespace hm {
namespace {

std::vector<Collider*>& live = processState<std::vector<Collider*>>();

// Both take the start relative to the shape's centre.
std::optional<float> hitCircle(Vec2 start, Vec2 way, float radius) {
    const float outside = glm::dot(start, start) - radius * radius;
    // Starting inside counts as a hit at once.
    if (outside <= 0) return 0;
    const float length2 = glm::dot(way, way), approach = -glm::dot(start, way);
    const float discriminant = approach * approach - length2 * outside;
    // No approach means moving away or standing still; leaving here also avoids dividing by a zero
    // length2.
    if (approach <= 0 || discriminant < 0) return std::nullopt;
    // The nearer root is the entry: from (-5, 0) by (10, 0) at radius 1, it is (50 - 10) / 100 =
    // 0.4.
    const float t = (approach - std::sqrt(discriminant)) / length2;
    return t <= 1 ? std::optional(t) : std::nullopt;
}

std::optional<float> hitBox(Vec2 start, Vec2 way, Vec2 half) {
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 2; ++axis) {
        if (way[axis] == 0) {
            if (std::abs(start[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float a = (-half[axis] - start[axis]) / way[axis], b = (half[axis] - start[axis]) / way[axis];
        // Each axis gives the span of the way spent between its two sides; the box is hit where
        // the spans overlap.
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

// Without its own punch or squeeze: an area that swelled with a bounce would catch drags meant to pass it.
Vec2 settledScale(const Node& node) {
    const Vec3 above = node.parent() ? node.parent()->worldScale() : Vec3(1);
    return glm::abs(Vec2(above * node.scale)) / node.restingScale();
}

// Both sides hear of the other. A TriggerListener must also be a Behaviour, and is skipped once a
// previous notice has disabled it.
void tell(void (TriggerListener::*notice)(Collider&), Collider& a, Collider& b) {
    for (auto [self, other] : {std::pair(&a, &b), std::pair(&b, &a)})
        for (TriggerListener* listener : self->node().getAll<TriggerListener>())
            if (dynamic_cast<Behaviour*>(listener)->isLive()) (listener->*notice)(*other);
}

}  // namespace

std::optional<float> Collider::hit(Vec2 from, Vec2 to, float thickness) const {
    const Vec2 start = from - Vec2(node().position()), scale = settledScale(node());
    // Growing the area by `thickness` lets the moving circle be tested as a point.
    if (radius > 0) return hitCircle(start, to - from, radius * scale.x + thickness);
    return hitBox(start, to - from, boxSize * scale / 2.f + thickness);
}

void Collider::onEnable() {
    live.push_back(this);
    // Without this, the first sweep would start from wherever the collider was when it was last
    // swept.
    skipSweep();
}

void Collider::onDisable() {
    std::erase(live, this);
    // No exit is told; once enabled again, the collider enters anew whatever it meets.
    touching_.clear();
}

void Collider::skipSweep() {
    last_ = Vec2(node().position());
}

void Collider::sweep() {
    const Vec2 here(node().position());
    // A box is swept as a circle of half its shorter side: 4 by 2 gives 1, before scaling.
    const float thickness =
        std::max(radius, std::min(boxSize.x, boxSize.y) / 2) * std::abs(node().worldScale().x);
    const auto met = physics::along(std::exchange(last_, here), here, thickness);

    // A listener may move or disable this collider, so what it touches is settled before anyone is told.
    const auto before = std::exchange(touching_, {});
    std::vector<Collider*> entered, left;
    for (Collider* other : met) {
        if (&other->node() == &node()) continue;
        if (std::ranges::find(before, other, &Ref<Collider>::get) == before.end()) entered.push_back(other);
        // Tested again at the end point: an area crossed within one sweep is both entered and
        // left.
        if (other->hit(here, here, thickness))
            touching_.push_back(other);
        else
            left.push_back(other);
    }
    for (Collider* other : entered)
        if (other->isLive()) tell(&TriggerListener::onTriggerEnter, *this, *other);
    for (Collider* other : left) tell(&TriggerListener::onTriggerExit, *this, *other);
}

Collider* physics::at(Vec2 point) {
    const auto found = within(point, 0);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider*> physics::within(Vec2 centre, float radius) {
    auto found = along(centre, centre, radius);
    // Without movement each hit is at 0, so along() gives no useful order and distance to the
    // centre decides.
    std::ranges::stable_sort(found, {}, [centre](const Collider* collider) {
        return glm::distance(centre, Vec2(collider->node().position()));
    });
    return found;
}

std::vector<Collider*> physics::along(Vec2 from, Vec2 to, float thickness) {
    // Equal fractions keep the order in which the colliders were enabled.
    std::multimap<float, Collider*> hits;
    for (Collider* collider : live)
        if (const auto t = collider->hit(from, to, thickness)) hits.emplace(*t, collider);
    std::vector<Collider*> found;
    for (const auto& [t, collider] : hits) found.push_back(collider);
    return found;
}

void physics::sweepTriggers() {
    // Works on a copy, because listeners may enable or disable colliders and so change `live`
    // during the loop.
    for (Collider* collider : std::vector(live))
        if (collider->moving && collider->isLive()) collider->sweep();
}

}  // namespace hm
