// Runs the game in real time until the window is closed or the game asks to quit.
#pragma once

#include "platform/desktop/window/window.h"

namespace hm::desktop {

void runMainLoop(Window& window, Runtime& runtime);

}  // namespace hm::desktop
