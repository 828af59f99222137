// The level being played, as the player and the analytics know it: counted from 1.
#pragma once

#include <fmt/format.h>

#include "crossword/rules/prefs.h"
#include "services/analytics.h"

namespace hm::crossword {

inline std::string levelTitle() {
    return fmt::format("LEVEL {}", Prefs::CurrentLevel() + 1);
}

inline void logLevelEvent(std::string_view event) {
    InitAnalytics::LogAnalytics(event, "Level No", std::to_string(Prefs::CurrentLevel() + 1));
}

}  // namespace hm::crossword
