/*
 * Turns the device's unsafe edges into a panel's anchors. Creation stores the panel and applies
 * the area at once; each update works the area out again but touches the anchors only when it has
 * changed. A root never gets a panel, so its updates end at the first check.
 */
#include "toolkit/layout/safe_area.h"

#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "platform/services/device.h"

namespace hm::TLV::GameUtils {

Rect ExtendedSafeArea::GetSafeArea() {
    const Insets edges = device().unsafeEdges;
    return {{edges.left, edges.bottom}, world().screen.size() - Vec2(edges.right, edges.top)};
}

// Anchors mean nothing to a root, which has no rectangle to hang in.
void ExtendedSafeArea::onCreate() {
    if (!node().parent())
        return log::error("Cannot apply the safe area: {} has no layout rectangle", node().name);
    _panel = node();
    refresh();
}

void ExtendedSafeArea::refresh() {
    const Rect area = GetSafeArea();
    if (!_panel || area == _lastSafeArea) return;
    _lastSafeArea = area;

    const Vec2 screen = world().screen.size();
    const glm::bvec2 fitted{safeAreaType != SafeAreaType::Height, safeAreaType != SafeAreaType::Width};
    // Takes the new value on fitted axes and keeps the old one on the others. With 100 pixels lost
    // at the top of a 1080 by 2400 screen, anchorMax.y becomes 2300 / 2400 = 0.958.
    _panel->anchorMin = glm::mix(_panel->anchorMin, area.min / screen, fitted);
    _panel->anchorMax = glm::mix(_panel->anchorMax, area.max / screen, fitted);
    log::info("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}", _panel->name,
              area.min.x, area.min.y, area.width(), area.height(), screen.x, screen.y);
}

}  // namespace hm::TLV::GameUtils
