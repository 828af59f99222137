/*
 * Turns the screen's shape into a camera size. On creation, and in any update that finds the pixel
 * size changed, fit measures the aspect and a set-up method derives half the design area and the
 * orthographic size from it. The signal goes out last, so that listeners read finished sizes.
 */
#include "toolkit/layout/design_camera.h"

#include "platform/scene/world.h"
#include "toolkit/utils/arithmetic.h"

namespace hm {

float DesignRange::screenAspect() const {
    const Vec2 pixels = world().screen.size();
    return landscape ? pixels.x / pixels.y : pixels.y / pixels.x;
}

void CCamera::onCreate() {
    cam = node().get<Camera>();
    if (!cam) cam = node().add<Camera>();
    matchWidth = minWidth == maxWidth;
    // The default portrait range gives limits of 1280 / 720 = 1.78 and 1680 / 720 = 2.33.
    minAspect =
        landscape ? minWidth / std::min(minHeight, maxHeight) : minHeight / std::max(minWidth, maxWidth);
    maxAspect =
        landscape ? maxWidth / std::max(minHeight, maxHeight) : maxHeight / std::min(minWidth, maxWidth);
    fit();
}

void CCamera::onUpdate() {
    if (world().screen.size() != Vec2(screenWidth, screenHeight)) fit();
}

void CCamera::fit() {
    screenWidth = world().screen.width;
    screenHeight = world().screen.height;
    aspect = screenAspect();
    if (landscape)
        SetUpForLandscape();
    else
        SetUpForPortrait();
    virtualHeight = cam->orthographicSize() * kUnitsPerHalfExtent;
    virtualWidth = landscape ? virtualHeight * aspect : virtualHeight / aspect;
    onScreenSizeChanged();
}

void CCamera::fitDesignArea(float heightOverWidth) {
    if (matchWidth) {
        width = minWidth / kUnitsPerHalfExtent;
        height = width * heightOverWidth;
    } else {
        height = minHeight / kUnitsPerHalfExtent;
        width = height / heightOverWidth;
    }
}

void CCamera::SetUpForPortrait() {
    fitDesignArea(limited(aspect, minAspect, maxAspect));
    // Past the tallest shape the width decides: at an aspect of 2.5 the default range gives 2.5 *
    // 3.6 = 9 rather than 8.4, so the full design width stays in view.
    cam->setOrthographicSize(aspect < maxAspect ? height : aspect * width);
}

void CCamera::SetUpForLandscape() {
    fitDesignArea(1 / limited(aspect, minAspect, maxAspect));
    cam->setOrthographicSize(aspect < minAspect ? width / aspect : height);
}

void UICamera::onCreate() {
    // Set before the base fits, so that whoever hears the first signal can already find the
    // instance.
    instance = this;
    CCamera::onCreate();
}

}  // namespace hm
