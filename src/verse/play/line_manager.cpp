/*
 * Moves, pins and frees the points of a drag's line. SetCLineFPoint opens the drag, follow moves
 * its end, SetCLinePoint pins that end and unpinLast frees the last pin; CLineFinish then drops
 * the loose end and ResetCLine clears the rest. While a drag runs, LatestPoint is the last entry
 * of ClinePoints, and finger_ says where a new end appears.
 */
#include "verse/play/line_manager.h"

#include "platform/core/log.h"
#include "platform/motion/line.h"
#include "platform/physics/collider.h"
#include "platform/scene/world.h"
#include "theme/palette.h"

namespace hm::verse {
namespace {

constexpr const char* kObjectName = "CLine_WorkSpace";
constexpr float kDepth = -1, kWidth = 22, kPointRadius = 1;

// Straight from letter to letter: a curve would stray over letters that the finger never touched.
constexpr int kSmoothness = 1;

}  // namespace

CLineManager& CLineManager::create(Node& parent) {
    Node& node = parent.addChild(kObjectName);
    node.sortingOrder = theme::layer::kLine;
    node.add<Line>(theme::kGold, kWidth);
    node.add<CurvedLine>(kPointTag, kSmoothness);
    auto& manager = node.add<CLineManager>();
    manager.FirstPoint = node.addChild("FirstPoint");
    manager.FirstPoint->tag = kPointTag;
    return manager;
}

void CLineManager::SetCLineFPoint(Vec3 circle, Vec2 finger) {
    log::info("in SetCLineFPoint");
    FirstPoint->setPosition(lift(circle, kDepth));
    finger_ = finger;
    addPoint();
    updateRun = true;
}

void CLineManager::follow(Vec2 finger) {
    finger_ = finger;
    // CLineFinish clears updateRun along with LatestPoint, so after it the position is just
    // remembered.
    if (updateRun) LatestPoint->setPosition(lift(finger, kDepth));
}

void CLineManager::SetCLinePoint(Vec3 circle) {
    if (LatestPoint) {
        LatestPoint->get<Collider>()->setEnabled(false);
        LatestPoint->setPosition(lift(circle, kDepth));
    }
    addPoint();
}

// Needs at least two points, because back() is read again after the pop. With one circle joined to
// the first, the list is a pinned point and the moving end; the end goes and the pinned point
// moves again.
void CLineManager::unpinLast() {
    ClinePoints.back()->destroy();
    ClinePoints.pop_back();
    makeMovingEnd(*ClinePoints.back());
}

void CLineManager::addPoint() {
    Node& point = node().addChild("CLinePoint");
    point.tag = kPointTag;
    point.add<Collider>(Collider::Circle{kPointRadius}).moving = true;
    ClinePoints.push_back(point);
    makeMovingEnd(point);
}

void CLineManager::makeMovingEnd(Node& point) {
    LatestPoint = point;
    // The move comes before the collider is enabled, so a freed point does not wake at the circle
    // it was pinned to.
    point.setPosition(lift(finger_, kDepth));
    Collider& collider = *point.get<Collider>();
    collider.setEnabled(true);
    collider.skipSweep();
}

void CLineManager::CLineFinish() {
    updateRun = false;
    if (Node* end = std::exchange(LatestPoint, nullptr)) end->destroy();
}

void CLineManager::ResetCLine() {
    for (Node* point : std::exchange(ClinePoints, {})) {
        log::info("in ClinePoints");
        // CLineFinish leaves its destroyed end in the list, hence the test.
        if (point) point->destroy();
    }
    buttons.clear();
}

void CLineHitArea::onStart() {
    if (const Node* workSpace = world().find(kObjectName)) manager = workSpace->get<CLineManager>();
}

}  // namespace hm::verse
