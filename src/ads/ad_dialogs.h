// The plain dialogs of the ads' front: no connection, and the offer to unlock a category.
#pragma once

#include "platform/scene/node.h"

namespace hm {

class NointernetConnect : public Behaviour {
public:
    void CloseInternetDialog() { node().setActive(false); }
};

// It is created hidden.
Node& noConnectionDialog(Node& canvas);

// Shows the rewarded ad for the tapped category at once, without the prompt.
Node& categoryUnlockDialog(Node& canvas);

}  // namespace hm
