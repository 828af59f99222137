// Where the crossword stands, as it is stored. Levels count from 0. A stored number that is out of range
// reads as the nearest that is not. The counts of hints and taps are in allowance.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hm::crossword {

struct Prefs {
    using Texts = std::vector<std::string>;

    static constexpr std::string_view kTutorial = "TutorialDone";  // "Not", and then "Done"
    static constexpr std::string_view kBackground = "CurrentBg";
    static constexpr std::string_view kFrontierPicture = "UnlockLevelBg";
    static constexpr std::string_view kPicturesCompleted = "PuzzleCompletedCount";
    static constexpr std::string_view kWinsSinceAd = "ShowInterstialAds";

    // For the keys that are still absent.
    static void WriteDefaults();

    // The level being played.
    static int CurrentLevel();
    static void SetCurrentLevel(int level);

    // The frontier: the highest level that is open, which is also how many are completed, so TOTAL_LEVEL
    // after the last.
    static int UnlockedLevel();
    static void SetUnlockedLevel(int level);
    static bool IsLastLevel() { return CurrentLevel() == UnlockedLevel(); }

    // The frontier level's unfinished board.
    static Texts LevelProgress();
    static void SetLevelProgress(const Texts& progress);
    static void DeleteLevelProgress();

    // A level's wheel order; empty when none is stored or it is not a list of numbers.
    static std::vector<int> GetPanWordIndexes(int level);
    static void SetPanWordIndexes(int level, const std::vector<int>& indexes);

    // The bonus words found on a level.
    static Texts GetExtraWords(int level);
    static void SetExtraWords(int level, const Texts& words);

    // Bonus words since the last claim, and in all.
    static int ExtraProgress();
    static void SetExtraProgress(int words);
    static int TotalExtraAdded();
    static void SetTotalExtraAdded(int words);

    static int GetNumHint(int level);
    static void AddToNumHint(int level);
};

}  // namespace hm::crossword
