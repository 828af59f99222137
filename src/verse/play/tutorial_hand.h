// The hand that spells the first word for a new player, over and over, until they press a circle.
#pragma once

#include "platform/scene/node.h"

namespace hm::verse {

class TutorialHand : public Behaviour {
public:
    void tutoHand(std::string_view word, std::vector<Ref<Node>> circles);
    void hide();
};

}  // namespace hm::verse
