/*
 * Decides once, as a drag begins, whether the inner view or the objects above it get that drag,
 * and routeToParent holds the choice until the drag ends. The potential drag comes before the
 * choice, so both get it.
 */
#include "toolkit/scrolling/scroll_rect_ex.h"

namespace hm {

void ScrollRectEx::forward(void (PointerHandler::*step)(const PointerEvent&),
                           const PointerEvent& event) const {
    for (const Node* above = node().parent(); above; above = above->parent())
        for (PointerHandler* handler : pointerHandlers(*above)) (handler->*step)(event);
}

void ScrollRectEx::OnInitializePotentialDrag(const PointerEvent& event) {
    forward(&PointerHandler::onPotentialDrag, event);
    ScrollView::onPotentialDrag(event);
}

void ScrollRectEx::OnBeginDrag(const PointerEvent& event) {
    const Vec2 moved = glm::abs(event.delta);
    // A view that scrolls only vertically passes on a drag of (8, 3) and keeps one of (3, 8) or an
    // even (5, 5).
    routeToParent = (!horizontal && moved.x > moved.y) || (!vertical && moved.x < moved.y);
    if (routeToParent) return forward(&PointerHandler::onBeginDrag, event);
    ScrollView::onBeginDrag(event);
}

void ScrollRectEx::OnDrag(const PointerEvent& event) {
    if (routeToParent) return forward(&PointerHandler::onDrag, event);
    ScrollView::onDrag(event);
}

void ScrollRectEx::OnEndDrag(const PointerEvent& event) {
    if (std::exchange(routeToParent, false)) return forward(&PointerHandler::onEndDrag, event);
    ScrollView::onEndDrag(event);
}

}  // namespace hm
