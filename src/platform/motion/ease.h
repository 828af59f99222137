// The shapes a movement can have, and the smoothing of paths.
#pragma once

#include <span>
#include <vector>

#include "platform/core/geometry.h"

namespace hm {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
};

// Exactly 0 at t = 0 and 1 at t = 1.
float ease(Ease shape, float t);

// The point a fraction t along a smooth curve through all of `points`, which is not empty.
Vec3 pointOnPath(std::span<const Vec3> points, float t);

// That curve as a polyline, with `smoothness` pieces between each two points.
std::vector<Vec3> smoothPath(std::span<const Vec3> points, int smoothness);

}  // namespace hm
