/*
 * Fits canvases, bars and single objects to the camera's view. CameraFitter::follow calls the
 * subclass's refresh once and again whenever the screen size changes, whereas MarginObject places
 * itself just once, at its start. Without a camera both do nothing.
 */
#include "toolkit/layout/camera_fitters.h"

namespace hm {
namespace {

void resize(const std::vector<Ref<Node>>& rectangles, Vec2 size) {
    for (Node* rectangle : rectangles)
        if (rectangle) rectangle->sizeDelta = size;
}

// A pair of bars that face each other along `axis`.
void coverGap(Node* first, Node* second, int axis, float gap, float usualThickness) {
    constexpr float kNoGap = 0.0001f;
    if (!first || !second) return;
    const float thickness = gap > first->size()[axis] ? gap : usualThickness;
    // Both bars are switched off when the gap is no more than a rounding remainder.
    for (Node* bar : {first, second}) bar->setActive(gap > kNoGap).sizeDelta[axis] = thickness;
}

}  // namespace

void CameraFitter::follow() {
    UICamera* camera = UICamera::instance;
    if (!camera) return;
    refresh(*camera);
    // Dropping the earlier connection first keeps repeated calls from stacking up refreshes.
    camera->onScreenSizeChanged.disconnect(this);
    camera->onScreenSizeChanged.connect(this, [this, camera] { refresh(*camera); });
}

void CanvasRefiner::refresh(const CCamera& camera) {
    node().sizeDelta = isFullScreen ? camera.virtualSize() : camera.designSize();
}

void RefineCanvas::refresh(const CCamera& camera) {
    resize(canvases, camera.designSize());
    resize(screensizeCanvases, camera.virtualSize());
}

void Cover::refresh(const CCamera& camera) {
    constexpr float kThick = 800, kThin = 400;
    // The surplus is split between two sides: 2400 against a design width of 1920 leaves 240 on
    // each.
    const Vec2 gap = (camera.virtualSize() - camera.designSize()) / 2.f;
    coverGap(left, right, 0, gap.x, camera.landscape ? kThin : kThick);
    coverGap(above, below, 1, gap.y, camera.landscape ? kThick : kThin);
}

void MarginObject::onStart() {
    const UICamera* camera = UICamera::instance;
    if (!camera) return;
    Vec3 position = node().position();
    // Width and height count from the centre to the edge here: with a width of 5 and a left margin
    // of 1, x is -4. If opposite sides are both set, the later line wins.
    if (isMarginLeft) position.x = marginLeft - camera->width;
    if (isMarginRight) position.x = camera->width - marginRight;
    if (isMarginTop) position.y = camera->height - marginTop;
    if (isMarginBottom) position.y = marginBottom - camera->height;
    node().setPosition(position);
}

}  // namespace hm
