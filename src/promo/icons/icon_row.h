// The row that the icon service fills. It shows nothing until one of its three empty slots has a picture;
// then the icons that have one stand side by side on a dark plate, after a caption.
#pragma once

#include "platform/scene/node.h"

namespace hm {

class IconRow : public Behaviour {
public:
    static constexpr float kHeight = 128;

    explicit IconRow(Node& plate) : plate_(plate) {}

    void onLateUpdate() override;

private:
    Ref<Node> plate_;
    std::vector<Ref<Node>> shown_;
};

// Adds the plate and then the row, whose children are the slots, in the middle of `parent`.
Node& addIconRow(Node& parent, std::string name);

}  // namespace hm
