// Opens each of the three lists at the item that the player is at.
#pragma once

#include "platform/ui/scroll_view.h"

namespace hm::verse {

class scrollPosSaver : public Behaviour {
public:
    explicit scrollPosSaver(ScrollView& view) : scrollRect(view) {}

    Ref<Node> contentPath;  // the path map's buttons

    // Puts the target's centre this far below the view's top, or above its bottom when negative.
    int Offset = 125;

    void SnapTo(const Node& target);

    // After the list has named its buttons.
    int order() const override { return 1; }
    void onStart() override;

private:
    Ref<ScrollView> scrollRect;
};

}  // namespace hm::verse
