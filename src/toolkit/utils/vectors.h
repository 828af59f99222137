// CUtils: small geometry on points.
#pragma once

#include "platform/core/geometry.h"

namespace hm::CUtils {

inline Vec3 CopyVector3(Vec3 ori) {
    return ori;
}

// Equal but for rounding: no more than about 0.0003 apart.
bool EqualVector3(Vec3 first, Vec3 second);

// 1 when M lies on the line from A to B or to its left, and -1 to its right.
int GetSign(Vec3 A, Vec3 B, Vec3 M);

// `angles` are degrees, applied like an object's rotation.
Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles);

// Halfway from `begin` to `end`, and `delta` to the left of the way: the bend of a curved flight.
Vec3 GetMiddlePoint(Vec3 begin, Vec3 end, float delta = 0);

}  // namespace hm::CUtils
