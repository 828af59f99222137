// Every level of a game, read by the game's own loaders.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace hm::driver {

// Throws std::runtime_error for an unknown game.
nlohmann::json levelsOf(std::string_view game);

}  // namespace hm::driver
