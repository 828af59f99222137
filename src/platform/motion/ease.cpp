/*
 * Maps a linear fraction to an eased one through GLM's easing functions, and runs a Catmull-Rom
 * curve through a list of points. smoothPath samples pointOnPath at even steps, so the polyline
 * and a point moved along the path follow the same course.
 */
#include "platform/motion/ease.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>
#include <glm/gtx/spline.hpp>

namespace hm {

float ease(Ease shape, float t) {
    // Clamping makes both ends exact for each shape; in between, the Back and Elastic shapes
    // overshoot the range.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (shape) {
        case Ease::Linear: break;
        case Ease::InSine: return glm::sineEaseIn(t);
        case Ease::OutSine: return glm::sineEaseOut(t);
        case Ease::InOutSine: return glm::sineEaseInOut(t);
        case Ease::InQuad: return glm::quadraticEaseIn(t);
        case Ease::OutQuad: return glm::quadraticEaseOut(t);
        case Ease::InOutQuad: return glm::quadraticEaseInOut(t);
        case Ease::InCubic: return glm::cubicEaseIn(t);
        case Ease::OutCubic: return glm::cubicEaseOut(t);
        case Ease::InOutCubic: return glm::cubicEaseInOut(t);
        case Ease::InExpo: return glm::exponentialEaseIn(t);
        case Ease::OutExpo: return glm::exponentialEaseOut(t);
        case Ease::InBack: return glm::backEaseIn(t);
        case Ease::OutBack: return glm::backEaseOut(t);
        case Ease::OutBounce: return glm::bounceEaseOut(t);
        case Ease::OutElastic: return glm::elasticEaseOut(t);
    }
    return t;
}

Vec3 pointOnPath(std::span<const Vec3> points, float t) {
    const int last = static_cast<int>(points.size()) - 1;
    // A single point has no stretch to interpolate, so it is its own path.
    if (last == 0 || t >= 1) return points.back();
    const float along = std::max(t, 0.f) * last;
    // With 5 points and t = 0.6, `along` is 2.4: stretch 2, 0.4 of the way. The cap keeps points[i
    // + 1] in range.
    const int i = std::min(static_cast<int>(along), last - 1);

    // Beyond its ends the path is taken to go straight on.
    const Vec3 from = points[i], to = points[i + 1];
    const Vec3 before = i > 0 ? points[i - 1] : 2.f * from - to;
    const Vec3 beyond = i + 1 < last ? points[i + 2] : 2.f * to - from;
    return glm::catmullRom(before, from, to, beyond, along - i);
}

std::vector<Vec3> smoothPath(std::span<const Vec3> points, int smoothness) {
    if (points.size() < 3 || smoothness < 2) return {points.begin(), points.end()};
    // 4 points at smoothness 5 make 15 pieces, hence 16 points.
    const int pieces = (static_cast<int>(points.size()) - 1) * smoothness;
    std::vector<Vec3> curve;
    for (int i = 0; i <= pieces; ++i) curve.push_back(pointOnPath(points, static_cast<float>(i) / pieces));
    return curve;
}

}  // namespace hm
