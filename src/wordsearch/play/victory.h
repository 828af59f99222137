// The victory card's Next button. The victory itself is GameManager's.
#pragma once

#include "platform/scene/behaviour.h"

namespace hm::wordsearch {

class VictoryBtnHandler : public Behaviour {
public:
    void NextBtnClick();
};

}  // namespace hm::wordsearch
