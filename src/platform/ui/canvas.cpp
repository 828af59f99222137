/*
 * Stretches a root over its camera's view, and converts between nodes and screen pixels through
 * the camera that their root's canvas names.
 */
#include "platform/ui/canvas.h"

#include "platform/scene/node.h"

namespace hm {

void Canvas::setCamera(Camera* camera) {
    camera_ = camera;
    fit();
}

void Canvas::onAttach() {
    node().sortingOrder = sortingOrder_;
    fit();
}

// A canvas that was put under another, as a template may be, just covers its parent.
void Canvas::fit() {
    if (node().parent()) {
        node().fill().scale = Vec3(1);
        return;
    }
    const Camera& view = camera();
    const Vec2 pixels = view.pixelSize(), zoom = pixels / reference_;
    // Dividing by the smaller zoom makes the reference fit on both axes: 1000 x 2000 on 1000 x
    // 2500 pixels has zooms of 1 and 1.25, and gives 1000 x 2500 units.
    const Vec2 size = pixels / std::min(zoom.x, zoom.y);
    node().place(anchor::kCentre, Vec2(view.node().position()), size);
    node().scale = Vec3(2 * view.orthographicSize() / size.y);
}

Camera& cameraOf(const Node& node) {
    if (node.parent()) return cameraOf(*node.parent());
    const Canvas* canvas = node.get<Canvas>();
    return canvas ? canvas->camera() : Camera::main();
}

Rect screenBounds(const Node& node) {
    return cameraOf(node).worldToPixels().bounds(node.worldBounds());
}

Vec2 screenToLocal(const Node& node, Vec2 pixel) {
    // Local units to world to pixels, then the whole chain inverted.
    return (cameraOf(node).worldToPixels() * Affine::flatten(node.worldMatrix())).inverse()(pixel);
}

}  // namespace hm
