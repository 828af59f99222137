// Shorthands for moving, scaling and turning an object along one axis, and for small random variations.
#pragma once

#include <functional>

#include "platform/scene/node.h"
#include "platform/ui/graphic.h"
#include "toolkit/extensions/shuffle.h"

namespace hm::PluginExtension {

// In world units.
void SetX(Node& transform, float x);
void SetY(Node& transform, float y);
void SetZ(Node& transform, float z);
void SetPosition2D(Node& transform, Vec3 target);

void SetLocalX(Node& transform, float x);
void SetLocalY(Node& transform, float y);
void SetLocalZ(Node& transform, float z);

void MoveLocalXYZ(Node& transform, float deltaX, float deltaY, float deltaZ);
inline void MoveLocalX(Node& transform, float delta) {
    MoveLocalXYZ(transform, delta, 0, 0);
}
inline void MoveLocalY(Node& transform, float delta) {
    MoveLocalXYZ(transform, 0, delta, 0);
}
inline void MoveLocalZ(Node& transform, float delta) {
    MoveLocalXYZ(transform, 0, 0, delta);
}

inline void SetLocalScaleX(Node& transform, float x) {
    transform.scale.x = x;
}
inline void SetLocalScaleY(Node& transform, float y) {
    transform.scale.y = y;
}
inline void SetLocalScaleZ(Node& transform, float z) {
    transform.scale.z = z;
}

inline void SetColorAlpha(Graphic& graphic, float a) {
    graphic.color.a = a;
}

// In degrees, with that of every object above it; none for no object.
Vec3 worldRotation(const Node* transform);

// Turns the object's top toward the target, and then `angle` degrees further.
void LookAt2D(Node& transform, Vec3 target, float angle = 0);
void LookAt2D(Node& transform, const Node& target, float angle = 0);

void Times(int count, const std::function<void()>& action);

// `number`, give or take up to `delta`, or up to that share of itself.
float Delta(float number, float delta);
float DeltaPercent(float number, float percent);

}  // namespace hm::PluginExtension
