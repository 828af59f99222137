// Where the crossword stands, as it is stored. Levels count from 0.
#pragma once

#include <algorithm>

#include "crossword/rules/constants.h"
#include "platform/services/settings.h"

namespace hm::crossword {

struct Prefs {
    // The level being played.
    static int CurrentLevel() {
        return std::clamp(settings().getInt("current_level", 0), 0, Const::TOTAL_LEVEL - 1);
    }
    static void SetCurrentLevel(int level) { settings().setInt("current_level", level); }

    // The highest level that is open, which is also how many are completed: TOTAL_LEVEL after the last.
    static int UnlockedLevel() {
        return std::clamp(settings().getInt("unlocked_level", 0), 0, Const::TOTAL_LEVEL);
    }
    static void SetUnlockedLevel(int level) { settings().setInt("unlocked_level", level); }
};

}  // namespace hm::crossword
