// Pointer events. A press goes to the frontmost object under it that has a handler or a blocking graphic,
// and from there up to the nearest object with handlers; the rest of that touch goes to the same object.
// A drag goes to the nearest object that takes drags, and then no click follows.
#pragma once

#include <span>
#include <vector>

#include "platform/ui/view.h"

namespace hm {

// In pixels from the top left.
struct PointerEvent {
    Vec2 position{0};
    Vec2 delta{0};
    Vec2 pressPosition{0};
};

// Mixed into a Behaviour; its object's rectangle then takes presses, though nothing is sent while the
// behaviour is disabled.
class PointerHandler {
public:
    virtual void onPointerDown(const PointerEvent&) {}
    // Every move of a held pointer, from the first pixel.
    virtual void onPointerMove(const PointerEvent&) {}
    // Wherever the pointer is by then, even outside the window; also when a drag takes the touch away.
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onTap(const PointerEvent&) {}

    virtual bool takesDrags() const { return false; }
    // False offers a drag that sets off this way to the objects above, as a row within a list does.
    virtual bool suitsDrag(Vec2 /*direction*/) const { return true; }
    virtual void onPotentialDrag(const PointerEvent&) {}
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}

    // False passes the wheel on to the objects above.
    virtual bool onWheel(float /*notches*/) { return false; }

protected:
    ~PointerHandler() = default;
};

class PointerEvents {
public:
    // How far, in pixels, a press must move to become a drag.
    int dragThreshold = 10;

    // The object whose handlers took the last press: in a button's action, that button.
    Node* selected() const { return selected_; }

    // No press is taken until the scene has changed.
    void suspendForScene();

    // For the runtime.
    void dispatch();

private:
    void press(Vec2 position);
    void move(Vec2 position);
    void release();

    PointerEvent event_;
    Ref<Node> selected_, pressed_, draggable_;
    Ref<Node> suspender_;
    bool dragging_ = false;
};

PointerEvents& pointerEvents();

// The object that a press at this pixel would land on.
Node* objectAt(std::span<const Sighting> sightings, Vec2 pixel);

// The live handlers of one object.
std::vector<PointerHandler*> pointerHandlers(const Node& node);

}  // namespace hm
