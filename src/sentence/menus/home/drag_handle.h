// A grip that reports each step of a drag, its release, and a plain tap.
#pragma once

#include "platform/scene/signal.h"
#include "platform/ui/pointer.h"

namespace hm::sentence {

class DragHandle : public Behaviour, public PointerHandler {
public:
    Signal<> dragged, released, tapped;

    // The touch as of the last step.
    PointerEvent touch;

    bool takesDrags() const override { return true; }
    void onDrag(const PointerEvent& event) override {
        touch = event;
        dragged();
    }
    void onEndDrag(const PointerEvent&) override { released(); }
    void onTap(const PointerEvent&) override { tapped(); }
};

}  // namespace hm::sentence
