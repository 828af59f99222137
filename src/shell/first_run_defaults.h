// The values that a new player's progress starts from, in every game.
#pragma once

namespace hm {

// Only absent keys are written, so it is safe at every opening of the home screen.
void writeFirstRunDefaults();

}  // namespace hm
