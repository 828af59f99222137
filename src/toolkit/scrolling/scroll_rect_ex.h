// A scroll view to put inside another: a drag across its own direction goes to the objects above it.
#pragma once

#include "platform/ui/scroll_view.h"

namespace hm {

class ScrollRectEx : public ScrollView {
public:
    void OnInitializePotentialDrag(const PointerEvent& event);
    void OnBeginDrag(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);

    void onPotentialDrag(const PointerEvent& event) override { OnInitializePotentialDrag(event); }
    void onBeginDrag(const PointerEvent& event) override { OnBeginDrag(event); }
    void onDrag(const PointerEvent& event) override { OnDrag(event); }
    void onEndDrag(const PointerEvent& event) override { OnEndDrag(event); }

private:
    void forward(void (PointerHandler::*step)(const PointerEvent&), const PointerEvent& event) const;

    bool routeToParent = false;
};

}  // namespace hm
