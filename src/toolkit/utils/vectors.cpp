/*
 * Geometry on points, in which left and right are judged in the x-y plane.
 */
#include "toolkit/utils/vectors.h"

#include <glm/gtc/quaternion.hpp>

namespace hm::CUtils {

bool EqualVector3(Vec3 first, Vec3 second) {
    // Compares the squared distance, which spares a square root.
    return glm::dot(first - second, first - second) <= 1e-7f;
}

int GetSign(Vec3 A, Vec3 B, Vec3 M) {
    return glm::cross(B - A, M - A).z >= 0 ? 1 : -1;
}

Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles) {
    const Vec3 turn = glm::radians(angles);
    // The rightmost factor acts first: z, then x, then y.
    const glm::quat rotation = glm::angleAxis(turn.y, Vec3(0, 1, 0)) * glm::angleAxis(turn.x, Vec3(1, 0, 0)) *
                               glm::angleAxis(turn.z, Vec3(0, 0, 1));
    return pivot + rotation * (point - pivot);
}

Vec3 GetMiddlePoint(Vec3 begin, Vec3 end, float delta) {
    const Vec3 way = end - begin;
    const float length = glm::length(Vec2(way));
    // Points that coincide in x and y have no left side, and dividing by their length would fail,
    // so `delta` is ignored. From (0, 0) to (4, 0), a delta of 1 gives (2, 1).
    const Vec3 left = length > 1e-5f ? Vec3(-way.y, way.x, 0) / length : Vec3(0);
    return begin + way / 2.f + left * delta;
}

}  // namespace hm::CUtils
