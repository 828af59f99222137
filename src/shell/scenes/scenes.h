// The builders of the shell's two screens.
#pragma once

#include "platform/scene/scenes.h"

namespace hm {

void buildHome(Scene& scene);
void buildGameSelection(Scene& scene);

}  // namespace hm
