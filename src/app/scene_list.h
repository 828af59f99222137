// The list of the game's scenes.
#pragma once

namespace hm::app {

void addScenes();

}  // namespace hm::app
