/*
 * Fetches a level's record from the resources and parses it, and reports the frontier as the
 * leaderboard score.
 */
#include "crossword/rules/level_loader.h"

#include "crossword/rules/prefs.h"
#include "platform/core/log.h"
#include "platform/services/resources.h"

namespace hm::crossword::Talvren {

std::optional<GameLevel> Utils::Load(int level) {
    // A record that exists but is unsound has been logged by parseGameLevel(), so only an absent
    // one is logged below.
    if (const auto record = resources().read(levelPath(level))) return parseGameLevel(*record);
    log::error("The crossword has no record \"{}\"", levelPath(level));
    return std::nullopt;
}

int Utils::GetLeaderboardScore() {
    return Prefs::UnlockedLevel();
}

}  // namespace hm::crossword::Talvren
