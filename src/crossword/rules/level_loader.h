// Reads the crossword's packaged levels.
#pragma once

#include <optional>

#include "crossword/rules/game_level.h"

namespace hm::crossword::Talvren {

struct Utils {
    // Levels count from 0. Logs and gives nothing when the record is missing or unsound.
    static std::optional<GameLevel> Load(int level);

    static int GetLeaderboardScore();
};

}  // namespace hm::crossword::Talvren
