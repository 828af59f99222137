/*
 * Three separate links: a canvas is given the main camera, one camera copies another's size each
 * frame while copySize is set, and the main camera is sized once from a sprite's bounds.
 */
#include "toolkit/layout/camera_links.h"

#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"

namespace hm {

void DDOLCameraUI::SetCamera() {
    if (auto* canvas = node().get<Canvas>()) canvas->setCamera(&Camera::main());
}

void CopyCamera::onStart() {
    cam = node().get<Camera>();
}

void CopyCamera::onUpdate() {
    if (copySize && cam && target) cam->setOrthographicSize(target->orthographicSize());
}

void CameraSizeManager_v::onStart() {
    const Rect bounds = node().worldBounds();
    if (bounds.empty()) return;
    const Vec2 screen = world().screen.size();
    const float screenShape = screen.x / screen.y, spriteShape = bounds.width() / bounds.height();
    const bool fillsHeight = screenShape >= spriteShape;
    log::info("{}", fillsHeight ? 1 : 2);
    // An orthographic size is half the height seen. On a 1080 by 1920 screen a 10 by 10 sprite
    // gives 1 / 0.5625 * 5 = 8.89, which shows 10 units across.
    Camera::main().setOrthographicSize((fillsHeight ? 1 : spriteShape / screenShape) * bounds.height() / 2);
}

}  // namespace hm
