/*
 * Strokes a polyline in its object's local units, and rebuilds such a line's points from the
 * active children with a given tag.
 */
#include "platform/motion/line.h"

#include "platform/motion/ease.h"
#include "platform/render/painter.h"
#include "platform/scene/node.h"

namespace hm {

void Line::draw(Painter& painter) {
    if (points.size() < 2) return;
    // World points go through the inverse world matrix, so that they share the local units of
    // `width`.
    const Affine toLocal = local ? Affine{} : Affine::flatten(node().worldMatrix()).inverse();
    std::vector<Vec2> path;
    for (const Vec3& point : points) path.push_back(toLocal(Vec2(point)));
    painter.stroke(path, width, color);
}

void CurvedLine::onLateUpdate() {
    std::vector<Vec3> corners;
    for (const Node* child : node().children())
        if (child->isActive() && child->tag == pointTag_) corners.push_back(child->position());
    if (Line* line = node().get<Line>()) line->points = smoothPath(corners, smoothness_);
}

}  // namespace hm
