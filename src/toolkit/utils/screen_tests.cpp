/*
 * Screen tests in two spaces: world units for positions, and pixels for the pointer, which is
 * carried back into each sighted object's own rectangle. The scroll helper works along a single
 * axis in canvas units.
 */
#include "toolkit/utils/screen_tests.h"

#include <algorithm>

#include "platform/ui/graphic.h"
#include "platform/ui/input.h"
#include "platform/ui/view.h"
#include "toolkit/layout/design_camera.h"

namespace hm::CUtils {
namespace {

Vec2 halfExtents() {
    if (const UICamera* camera = UICamera::instance) return {camera->width, camera->height};
    const Vec2 pixels = Camera::main().pixelSize();
    // Scales the pixel size so that its height becomes the orthographic size: 1080 by 1920 pixels
    // at size 5 give 2.8125 by 5.
    return pixels / pixels.y * Camera::main().orthographicSize();
}

bool isUnderPointer(const Sighting& seen) {
    const Vec2 pixel = input().position;
    // A transform with a zero determinant, such as a scale of 0, cannot be inverted, so it must be
    // turned away before the next line.
    if (seen.ignoresPointer || !seen.clip.contains(pixel) || seen.toPixels.determinant() == 0) return false;
    if (!seen.rect.contains(seen.toPixels.inverse()(pixel))) return false;
    return seen.node->get<PointerHandler>() ||
           std::ranges::any_of(seen.node->getAll<Graphic>(), &Graphic::isLive);
}

}  // namespace

bool IsOutOfScreen(Vec3 pos, float margin) {
    return !Rect::around({0, 0}, 2.f * halfExtents()).grown(margin).contains(Vec2(pos));
}

bool IsObjectSeenByCamera(const Camera& camera, const Node& gameObj, float delta) {
    if (gameObj.position().z <= camera.node().position().z) return false;
    const Vec2 share = camera.toScreen(Vec2(gameObj.position())) / camera.pixelSize();
    // Both shares run from 0 to 1 across the view, so testing the smaller and the larger covers
    // all four sides; a delta of 0.1 accepts -0.1 to 1.1.
    return -delta < std::min(share.x, share.y) && std::max(share.x, share.y) < 1 + delta;
}

bool IsPointerOverUIObject() {
    return std::ranges::any_of(sightScreen(), isUnderPointer);
}

bool IsPointerOverUIObject(const Node* uiObject) {
    return std::ranges::any_of(sightScreen(), [uiObject](const Sighting& seen) {
        return seen.node == uiObject && isUnderPointer(seen);
    });
}

void ShowChildInScrollView(ScrollView& scrollRect, int index, const Node* content, int direction) {
    if (!scrollRect.content) return;
    if (!content) content = scrollRect.content;
    if (content->childCount() == 0) return;

    const int axis = scrollRect.vertical ? 1 : 0;
    const float sign = direction == 1 ? 1 : -1;
    const float child =
        content->child(std::clamp(index, 0, content->childCount() - 1)).anchoredPosition[axis];
    const float view = scrollRect.node().size()[axis];
    // Centres the child but stops at the far end. With a view of 200 and content of 1000, a child
    // at 500 gives a travel of 400, and one at 950 gives 800, not 850.
    const float travel = std::min(sign * child - view / 2, scrollRect.content->size()[axis] - view);
    // A child near the start, or content shorter than the view, gives a negative travel, which
    // becomes 0.
    scrollRect.content->anchoredPosition[axis] = travel > 0 ? -sign * travel : 0;
}

}  // namespace hm::CUtils
