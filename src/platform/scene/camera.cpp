/*
 * Keeps the main camera, made on first demand, and works out how world units map to pixels from
 * the area to be shown and the picture's size.
 */
#include "platform/scene/camera.h"

#include "platform/scene/world.h"

namespace hm {
namespace {

constexpr float kStandsBack = 10;  // world units, so that the scene's plane lies in front of it

Ref<Camera>& mainCamera = processState<Ref<Camera>>();

}  // namespace

Camera& Camera::main() {
    return mainCamera ? *mainCamera : createMain();
}

Camera& Camera::createMain() {
    mainCamera = world().create("Main Camera").add<Camera>();
    mainCamera->node().depth = -kStandsBack;
    return *mainCamera;
}

float Camera::orthographicSize() const {
    const Vec2 pixels = pixelSize();
    // The larger need wins. For 7.2 by 12.8 units, a 1080 by 1920 screen gives 6.4, and a 1080 by
    // 2400 one needs 16 units of height, so 8.
    return std::max(area_.y, area_.x * pixels.y / pixels.x) / 2;
}

void Camera::setOrthographicSize(float size) {
    // With no width asked for, the height decides on any screen.
    area_ = {0, 2 * size};
}

Vec2 Camera::pixelSize() const {
    return isOffScreen() ? offScreen_ : world().screen.size();
}

Affine Camera::worldToPixels() const {
    const Vec2 pixels = pixelSize(), centre(node().position());
    const float zoom = pixels.y / (2 * orthographicSize());
    // World y points up and pixel y down, hence the negated scale; the camera's position lands in
    // the middle of the picture.
    return {{zoom, 0}, {0, -zoom}, pixels / 2.f + Vec2(-centre.x, centre.y) * zoom};
}

}  // namespace hm
