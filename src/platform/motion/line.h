// A smooth-edged line with round ends, and a drawer that threads one through marked objects.
#pragma once

#include <vector>

#include "platform/ui/graphic.h"

namespace hm {

class Line : public Graphic {
public:
    Line(Color lineColor, float width) : width(width) { color = lineColor; }

    // In world units, unless `local` is set. A line of two points may be translucent; a longer one shows
    // its joints when it is.
    std::vector<Vec3> points;
    bool local = false;

    // In the object's local units.
    float width;

    void draw(Painter& painter) override;
    bool staysInRect() const override { return false; }
};

// Each frame, gives the Line on its object a path through the children that carry `pointTag`, in order.
class CurvedLine : public Behaviour {
public:
    CurvedLine(std::string pointTag, int smoothness)
        : pointTag_(std::move(pointTag)), smoothness_(smoothness) {}

    void onLateUpdate() override;

private:
    std::string pointTag_;
    int smoothness_;
};

}  // namespace hm
