// The board's own rate popup. Either answer goes on to the next level.
#pragma once

#include "platform/scene/node.h"

namespace hm::verse {

class RateUsScript : public Behaviour {
public:
    void RateUs();
    void CloseRateUs();
};

Node& ratePopup(Node& canvas);

}  // namespace hm::verse
