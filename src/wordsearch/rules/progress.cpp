/*
 * Keeps the player's progress as separate counters in the settings, read back on each call, so
 * nothing is cached here. Solving a level below the stored marks moves none of them and earns no
 * hint.
 */
#include "wordsearch/rules/progress.h"

#include <algorithm>
#include <limits>

#include "platform/services/settings.h"

namespace hm::wordsearch {
namespace {

constexpr int kFirstHints = 5;
constexpr int kMostHints = std::numeric_limits<int>::max() - 1;  // so that one more can always be added
constexpr int kLevelsPerBonusHint = 5;
constexpr int kStartsPerInterstitial = 4;

}  // namespace

int frontierLevel() {
    return std::clamp(settings().getInt(kFrontierKey, 1), 1, kLevelCount + 1);
}

int storedHints() {
    return std::clamp(settings().getInt(kHintCountKey, kFirstHints), 0, kMostHints);
}

void storeHints(int count) {
    settings().setInt(kHintCountKey, count);
}

bool recordSolved(int level, int hintsInHand) {
    // At the first solving of level 5, 6 is above the stored mark, so it is stored, and 5 % 5 is
    // 0, so a hint is added. A replay finds 6 and skips both.
    if (level + 1 > settings().getInt(kUnlockedKey, 0)) {
        settings().setInt(kUnlockedKey, level + 1);
        if (level % kLevelsPerBonusHint == 0) storeHints(hintsInHand + 1);
    }
    if (level != frontierLevel()) return false;
    settings().setInt(kFrontierKey, level + 1);
    return true;
}

bool recordOpened(int level) {
    if (level != settings().getInt(kUniqueLevelsKey, 1)) return false;
    settings().setInt(kUniqueLevelsKey, level + 1);
    return true;
}

LevelStart paceLevelStart(int level, bool gateOpen) {
    if (level == 1) return {};
    const int starts = std::max(settings().getInt(kInterstitialCounterKey, 1), 0);
    const bool due = starts >= kStartsPerInterstitial;
    // With the gate shut, the counter climbs from 1, and the start that finds 4 is due and sets it
    // back to 1. An open gate sets it back at once.
    settings().setInt(kInterstitialCounterKey, due || gateOpen ? 1 : starts + 1);
    return {.interstitial = due || gateOpen, .rateDialog = due || !gateOpen};
}

}  // namespace hm::wordsearch
