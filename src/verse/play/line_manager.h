// The line that follows a drag. Its points are children of this object, through which a CurvedLine draws:
// the start, one pinned at each circle taken, and the moving end, which is what enters the circles.
// Positions are in world units.
#pragma once

#include "platform/scene/node.h"

namespace hm::verse {

class CLineManager : public Behaviour {
public:
    static constexpr const char* kPointTag = "ClineP";

    // The object "CLine_WorkSpace", with its line.
    static CLineManager& create(Node& parent);

    void SetCLineFPoint(Vec3 circle, Vec2 finger);
    void follow(Vec2 finger);

    // Pins the moving end at a circle and starts a new one.
    void SetCLinePoint(Vec3 circle);

    // Drops the moving end; the last pinned point follows the finger in its place.
    void unpinLast();

    void CLineFinish();
    void ResetCLine();

    std::vector<Ref<Node>> buttons;  // the board's circles

private:
    void addPoint();
    void makeMovingEnd(Node& point);

    Ref<Node> FirstPoint, LatestPoint;
    std::vector<Ref<Node>> ClinePoints;
    Vec2 finger_{0};
    bool updateRun = false;
};

// Remembers the line manager, for an area of the board that is to start lines of its own.
class CLineHitArea : public Behaviour {
public:
    Ref<CLineManager> manager;

    void onStart() override;
};

}  // namespace hm::verse
