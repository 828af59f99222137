// Toasts, drawn over whatever screen is open. A new one takes the place of the one on show.
#pragma once

#include "platform/scene/node.h"
#include "platform/services/toasts.h"

namespace hm::app {

class ToastOverlay : public Toasts {
public:
    void show(std::string_view message) override;

private:
    Ref<Node> shown_;
};

}  // namespace hm::app
