// Stored progress for a game whose levels count from 1 and earn stars. The crossword keeps the first two keys
// through accessors of its own, which count from 0.
#pragma once

namespace hm {

class LevelController {
public:
    static int GetCurrentLevel();
    static void SetCurrentLevel(int level);

    static int GetUnlockedLevel();
    static void SetUnlockedLevel(int level);

    // The level that the player's marker on a map has moved to.
    static int GetMovedLevel();
    static void SetMovedLevel(int level);

    // The best result is kept.
    static int GetNumStar(int level, int defaultStars = 0);
    static void SetNumStar(int level, int stars);
};

}  // namespace hm
