// A scroll view: its object is the window, and `content`, a child, slides behind it. It follows a drag,
// coasts when let go, stretches past its ends and springs back, and answers the mouse wheel.
#pragma once

#include "platform/scene/signal.h"
#include "platform/ui/pointer.h"

namespace hm {

class ScrollView : public Behaviour, public PointerHandler {
public:
    Ref<Node> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float elasticity = 0.1f;          // about how many seconds springing back takes; 0 stops dead at the ends
    float decelerationRate = 0.135f;  // the share of its speed that is left after a second
    Vec2 velocity{0};                 // of the content, in the view's units a second

    Signal<> scrolled;

    // From 0, showing the content's left or bottom end, to 1; beyond them while it is stretched.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);

    // Stops, and jumps to the nearest place that shows nothing beyond the content's ends.
    void settle();

    // Jumps so that `target`, an object within the content, is as near the middle as the ends allow.
    void centreOn(const Node& target);

    void onAttach() override { node().clipsChildren = true; }
    void onDisable() override;
    void onLateUpdate() override;

    bool takesDrags() const override { return true; }
    bool suitsDrag(Vec2 way) const override {
        return std::abs(way.x) > std::abs(way.y) ? horizontal : vertical;
    }
    void onPotentialDrag(const PointerEvent&) override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent&) override;
    bool onWheel(float notches) override;

private:
    Vec2 axes() const { return {horizontal, vertical}; }

    // The anchored positions between which the content fills the view.
    Rect range() const;
    void coast(float seconds);

    bool dragging_ = false;
    Vec2 grabbedAt_{0}, contentAtGrab_{0}, lastPosition_{0}, wheelOwed_{0};
};

}  // namespace hm
