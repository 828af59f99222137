// What the word search keeps between runs: how far the player has come, the hints in hand, and the counters
// behind analytics and ads. A stored number that is out of range reads as the nearest that makes sense.
#pragma once

#include <string_view>

namespace hm::wordsearch {

inline constexpr int kLevelCount = 200;

inline constexpr std::string_view kFrontierKey = "GlimfoldCurrentLevel";
inline constexpr std::string_view kUnlockedKey = "Unlocked_Levels";
inline constexpr std::string_view kUniqueLevelsKey = "Unique_Levels";
inline constexpr std::string_view kInterstitialCounterKey = "Glim_Fold_Interstitial_Counter";
inline constexpr std::string_view kHintCountKey = "GFD_HintCount";

// The lowest level not yet solved; one past the last when all are.
int frontierLevel();

int storedHints();
void storeHints(int count);

// Moves the frontier on, if this level was it, and says whether it was. The first solving of every fifth
// level stores one hint more than `hintsInHand`.
bool recordSolved(int level, int hintsInHand);

// True when this is the opening that analytics counts as the level's first.
bool recordOpened(int level);

// What may interrupt the start of a level.
struct LevelStart {
    bool interstitial = false;
    bool rateDialog = true;

    bool operator==(const LevelStart&) const = default;
};

// Counts the start. `gateOpen`: the last interstitial is long enough ago for another.
LevelStart paceLevelStart(int level, bool gateOpen);

}  // namespace hm::wordsearch
