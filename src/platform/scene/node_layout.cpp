// The geometry of a Node: its anchored rectangle and its transform.
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>

#include "platform/scene/node.h"

namespace hm {

// Each of these helpers overwrites the anchors, position and size but leaves the pivot alone, so
// `offset` places whatever pivot is set.
Node& Node::place(Vec2 at, Vec2 offset, Vec2 newSize) {
    anchorMin = anchorMax = at;
    anchoredPosition = offset;
    sizeDelta = newSize;
    return *this;
}

Node& Node::span(Vec2 from, Vec2 to, Insets insets) {
    anchorMin = from;
    anchorMax = to;
    setOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
    return *this;
}

// The band hangs below the parent's top edge: a gap of 10 and a height of 40 give a lower offset
// of -50 and an upper one of -10, so `sizeDelta.y` is 40.
Node& Node::bandAtTop(float gap, float height, float margin) {
    return span({0, 1}, {1, 1}, {margin, gap, margin, -gap - height});
}

Node& Node::bandAtBottom(float gap, float height, float margin) {
    return span({0, 0}, {1, 0}, {margin, -gap - height, margin, gap});
}

// The inverse of offsetMin and offsetMax for the present pivot, so set the pivot first. With min
// 10, max -20 and a pivot of .5, `sizeDelta` is -30 and `anchoredPosition` is -5.
void Node::setOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
}

Vec2 Node::sizeWithin(const Rect& parentRect) const {
    return glm::min(parentRect.size() * (anchorMax - anchorMin) + sizeDelta, maxSize);
}

Vec2 Node::size() const {
    // Coinciding anchors would multiply the parent's size by zero, so the walk up the tree is
    // spared.
    return sizeWithin(anchorMin == anchorMax ? Rect{} : parentRect());
}

// Solves sizeWithin for `sizeDelta`: 70 in a parent of 100, stretched from 0 to 1, stores -30.
// size() still caps the result at `maxSize`.
void Node::setSize(Vec2 newSize) {
    sizeDelta = newSize - parentRect().size() * (anchorMax - anchorMin);
}

Vec2 Node::anchorPoint(const Rect& parentRect) const {
    // Counts from the parent's pivot: a parent from -100 to 100, anchors at .25 and .75 and a
    // pivot of 0 give -50.
    return parentRect.min + parentRect.size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Node& Node::restAt(float restingScale) {
    restingScale_ = restingScale;
    scale = Vec3(restingScale);
    return *this;
}

Vec3 Node::localPosition() const {
    return lift(anchorPoint(parentRect()) + anchoredPosition, depth);
}

void Node::setLocalPosition(Vec3 local) {
    anchoredPosition = Vec2(local) - anchorPoint(parentRect());
    depth = local.z;
}

Matrix Node::localMatrix(const Rect& parentRect) const {
    const Vec3 turn = glm::radians(rotation), stretch = shownScale();
    Matrix matrix = rotation == Vec3(0) ? Matrix(1) : glm::eulerAngleYXZ(turn.y, turn.x, turn.z);
    // Scaling the columns applies the scale before the rotation, along the object's own axes.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= stretch[axis];
    matrix[3] = glm::vec4(anchorPoint(parentRect) + anchoredPosition, depth, 1);
    return matrix;
}

Affine Node::placementWithin(const Rect& parentRect) const {
    if (rotation != Vec3(0)) return Affine::flatten(localMatrix(parentRect));
    const Vec3 stretch = shownScale();
    return {{stretch.x, 0}, {0, stretch.y}, anchorPoint(parentRect) + anchoredPosition};
}

Matrix Node::worldMatrix() const {
    const Matrix local = localMatrix(parentRect());
    return parent() ? parent_->worldMatrix() * local : local;
}

Vec3 Node::toWorld(Vec3 local) const {
    return Vec3(worldMatrix() * glm::vec4(local, 1));
}

Vec3 Node::toLocal(Vec3 world) const {
    const Matrix matrix = worldMatrix();
    // A scale squeezed to nothing has no inverse, so the origin is returned instead. A uniform
    // scale of 1e-11 has a determinant of 1e-33.
    if (std::abs(glm::determinant(matrix)) < 1e-30f) return Vec3(0);
    return Vec3(glm::inverse(matrix) * glm::vec4(world, 1));
}

Vec3 Node::position() const {
    return toWorld(Vec3(0));
}

void Node::setPosition(Vec3 world) {
    setLocalPosition(parent() ? parent_->toLocal(world) : world);
}

Vec3 Node::worldScale() const {
    return parent() ? parent_->worldScale() * shownScale() : shownScale();
}

Rect Node::worldBounds() const {
    return Affine::flatten(worldMatrix()).bounds(rect());
}

}  // namespace hm
