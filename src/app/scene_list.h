// The list of the game's scenes.
#pragma once

#include <string_view>

namespace hm {
struct GameFace;
}

namespace hm::app {

void addScenes();

// The game that a scene belongs to; none for the menus that all the games share.
const GameFace* gameOfScene(std::string_view scene);

}  // namespace hm::app
