// Puts the game together on a fresh runtime: the overlays that stand in for a phone's, the scene list and
// the table of reward sources. The first scene opens with the first frame.
#pragma once

#include "platform/services/services.h"

namespace hm::app {

// A service that the set already has, such as a recorded one, is left in place.
void start(Services& services);

}  // namespace hm::app
