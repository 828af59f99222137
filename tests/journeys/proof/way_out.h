// Getting out of wherever the game is, with nothing but what a player has: the buttons that can be reached,
// the back key, and patience. Both throw std::runtime_error when there is no way.
#pragma once

#include "tests/journeys/journey.h"

namespace hm::test {

void leaveScene(Journey& game);
void goHome(Journey& game);

}  // namespace hm::test
