// The services that every screen relies on: sound effects, music, the transition, analytics, the rate pacer
// and the daily reminder. The home scene creates them, and the first copy of each stays for the whole run.
#pragma once

#include "platform/scene/scenes.h"

namespace hm {

void addShellServices(Scene& scene);

}  // namespace hm
