/*
 * Applies limits every frame: a position is clamped in the late update, and a rectangle is resized
 * from the screen's current aspect, within bounds worked out once at the start.
 */
#include "toolkit/layout/limits.h"

#include "platform/scene/node.h"
#include "toolkit/utils/arithmetic.h"

namespace hm {

void LimitPosition::onLateUpdate() {
    const Vec3 at = node().position();
    node().setPosition(Vec2(limited(at.x, minXAndY.x, maxXAndY.x), limited(at.y, minXAndY.y, maxXAndY.y)));
}

void LimitRectSize::onStart() {
    matchWidth = matchWidthHeight == 0;
    minAspect =
        landscape ? minWidth / std::max(minHeight, maxHeight) : minHeight / std::max(minWidth, maxWidth);
    maxAspect =
        landscape ? maxWidth / std::min(minHeight, maxHeight) : maxHeight / std::min(minWidth, maxWidth);
    onUpdate();
}

void LimitRectSize::onUpdate() {
    aspect = screenAspect();
    const float shape = limited(aspect, minAspect, maxAspect);
    const float heightOverWidth = landscape ? 1 / shape : shape;
    const bool matchesLongSide = matchWidth == landscape;
    // Below 1 only when the screen passes the limit on the side that is matched. With the default
    // portrait range, an aspect of 1.5 gives 1.5 / 1.78 = 0.84, so the rectangle is 607.5 by 1080
    // and still has the shape 1.78.
    const float shrink = std::min(matchesLongSide ? maxAspect / aspect : aspect / minAspect, 1.f);

    width = shrink * (matchWidth ? minWidth : minHeight / heightOverWidth);
    height = width * heightOverWidth;
    node().sizeDelta = {width, height};
}

}  // namespace hm
