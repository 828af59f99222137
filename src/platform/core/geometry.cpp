/*
 * Undoes flat transforms and finds the upright box around a transformed rectangle.
 */
#include "platform/core/geometry.h"

namespace hm {

Affine Affine::inverse() const {
    const float d = determinant();
    if (std::abs(d) < 1e-20f) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine result{Vec2(y.y, -x.y) / d, Vec2(-y.x, x.x) / d, Vec2(0)};
    // The result's origin is still zero here, so this call only turns and scales. With a scale of
    // 2 and an origin at 6 it becomes -3, which takes 6 back to 0.
    result.origin = -result(origin);
    return result;
}

Rect Affine::bounds(const Rect& rect) const {
    // Absolute values add up each side's reach whichever way it points: a 4 by 2 rectangle turned
    // by 90 degrees needs 2 by 4.
    const Vec2 size{std::abs(x.x) * rect.width() + std::abs(y.x) * rect.height(),
                    std::abs(x.y) * rect.width() + std::abs(y.y) * rect.height()};
    return Rect::around((*this)(rect.centre()), size);
}

}  // namespace hm
