// Mixed into a behaviour that follows the drags of the scroll view on its object.
#pragma once

#include "platform/ui/pointer.h"

namespace hm {

class DragHandler : public PointerHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;

protected:
    ~DragHandler() = default;

private:
    bool takesDrags() const final { return true; }
    void onBeginDrag(const PointerEvent& event) final { OnBeginDrag(event); }
    void onDrag(const PointerEvent& event) final { OnDrag(event); }
    void onEndDrag(const PointerEvent& event) final { OnEndDrag(event); }
};

}  // namespace hm
