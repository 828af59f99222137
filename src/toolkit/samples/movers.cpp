/*
 * Moves objects in two ways. Some behaviours set the position or rotation directly on each frame
 * or physics step; others start a tween and let its completion callback begin the next leg.
 * Tweened legs go through travel, which derives the duration from the distance to cover, so long
 * and short legs have the same average speed.
 */
#include "toolkit/samples/movers.h"

#include "platform/physics/collider.h"
#include "platform/scene/clock.h"
#include "toolkit/utils/vectors.h"

namespace hm {
namespace {

Tween travel(Node& node, Vec3 to, float speed, Ease shape) {
    return tween::moveTo(node, to, travelTime(glm::distance(node.position(), to), speed)).ease(shape);
}

}  // namespace

float travelTime(float distance, float speed) {
    // The floor keeps the division finite: one unit at speed 0 takes a million seconds.
    return distance / std::max(speed, 1e-6f);
}

// Empty references are left out, so the places after them move down an index.
std::vector<Vec3> positionsOf(const std::vector<Ref<Node>>& objects) {
    std::vector<Vec3> positions;
    for (const Node* object : objects)
        if (object) positions.push_back(object->position());
    return positions;
}

void CRotate::onUpdate() {
    // Wrapped at a full turn, or the growing angle would lose float precision in a long run.
    node().rotation.z = std::fmod(node().rotation.z + speed * frameClock().delta, 360.f);
}

void MoveOnCircle::onUpdate() {
    currentAngle += speed * frameClock().delta;
    node().setPosition(lift(Vec2(center) + radius * unitAt(glm::degrees(currentAngle))));
}

void MoveOnLine::onStart() {
    // The back-and-forth tween is timed from where the object stands, so the object must be on A
    // before it begins.
    if (CUtils::EqualVector3(node().position(), pointA)) return shuttle();
    travel(node(), pointA, speed, easetype).onComplete(this, [this] { shuttle(); });
}

void MoveOnLine::shuttle() {
    if (CUtils::EqualVector3(pointA, pointB)) return;
    travel(node(), pointB, speed, easetype).loop(Tween::kForever, Tween::Loop::BackAndForth);
}

void MoveOnPath::onStart() {
    if (waypoints.empty()) waypoints = positionsOf(paths);
    moveOn();
}

void MoveOnPath::moveOn() {
    const int last = static_cast<int>(waypoints.size()) - 1;
    if (last < 1 || (loopType == LoopType::None && currentIndex >= last)) return;
    if (loopType == LoopType::PingPong) {
        // Turns round at an end before stepping: three waypoints, begun at index 0, are visited as
        // 1, 2, 1, 0, 1.
        if (plus < 0 ? currentIndex <= 0 : currentIndex >= last) plus = -plus;
        currentIndex += plus;
    } else {
        currentIndex = currentIndex >= last ? 0 : currentIndex + 1;
    }
    currentIndex = std::clamp(currentIndex, 0, last);
    travel(node(), waypoints[currentIndex], speed, easeType).onComplete(this, [this] { moveOn(); });
}

void PhysicsFollowTarget::onStart() {
    if (auto* body = node().get<Collider>()) body->moving = true;
}

void PhysicsFollowTarget::onPhysicsStep() {
    if (target) node().setPosition(Vec2(target->position()));
}

}  // namespace hm
