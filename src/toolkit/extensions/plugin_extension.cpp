/*
 * Moves and turns objects and varies numbers at random. The setters for one axis mostly read the
 * whole position, swap one component through `with`, and write it all back, so the other two keep
 * their values.
 */
#include "toolkit/extensions/plugin_extension.h"

namespace hm::PluginExtension {
namespace {

Vec3 with(Vec3 point, float Vec3::*axis, float value) {
    point.*axis = value;
    return point;
}

}  // namespace

void SetX(Node& transform, float x) {
    transform.setPosition(with(transform.position(), &Vec3::x, x));
}

void SetY(Node& transform, float y) {
    transform.setPosition(with(transform.position(), &Vec3::y, y));
}

void SetZ(Node& transform, float z) {
    transform.setPosition(with(transform.position(), &Vec3::z, z));
}

void SetPosition2D(Node& transform, Vec3 target) {
    transform.setPosition(Vec2(target));
}

void SetLocalX(Node& transform, float x) {
    transform.setLocalPosition(with(transform.localPosition(), &Vec3::x, x));
}

void SetLocalY(Node& transform, float y) {
    transform.setLocalPosition(with(transform.localPosition(), &Vec3::y, y));
}

void SetLocalZ(Node& transform, float z) {
    // Written straight to `depth`, unlike x and y, which go through setLocalPosition.
    transform.depth = z;
}

void MoveLocalXYZ(Node& transform, float deltaX, float deltaY, float deltaZ) {
    transform.setLocalPosition(transform.localPosition() + Vec3(deltaX, deltaY, deltaZ));
}

Vec3 worldRotation(const Node* transform) {
    // Climbs to the topmost object and adds up the angles. A plain sum is exact only for turns
    // about one axis, such as the z that LookAt2D reads.
    return transform ? transform->rotation + worldRotation(transform->parent()) : Vec3(0);
}

void LookAt2D(Node& transform, Vec3 target, float angle) {
    const Vec3 way = target - transform.position();
    // atan2 measures from the x axis, while an object's top points along y, hence the 90. A target
    // straight above gives 90 - 90 = 0, one to the right 0 - 90 = -90.
    const float heading = glm::degrees(std::atan2(way.y, way.x)) - 90 + angle;
    // `rotation` is relative to the parent, so the parents' turn is taken off: a heading of -90
    // under a parent at 30 is stored as -120. Any x and y rotation is reset.
    transform.rotation = {0, 0, heading - worldRotation(transform.parent()).z};
}

void LookAt2D(Node& transform, const Node& target, float angle) {
    LookAt2D(transform, target.position(), angle);
}

void Times(int count, const std::function<void()>& action) {
    for (int i = 0; i < count; ++i) action();
}

float Delta(float number, float delta) {
    return number + rng().real(-1, 1) * delta;
}

float DeltaPercent(float number, float percent) {
    // `percent` is a fraction: 0.1 of 50 allows 5 either way, from 45 to 55.
    return Delta(number, number * percent);
}

}  // namespace hm::PluginExtension
