/*
 * Checks what the word search remembers between levels: the furthest level reached, the stock of
 * hints and the count that paces ads. Each test writes raw numbers to the settings or solves
 * levels, then reads back what the rules make of them.
 */
#include "wordsearch/rules/progress.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/services/settings.h"
#include "tests/support/test_services.h"

namespace hm::wordsearch {
namespace {

struct WordSearchProgress : testing::Test {
    test::MemoryServices services;
};

TEST_F(WordSearchProgress, OnlyAFirstSolvingMovesTheFrontierOrEarnsAHint) {
    for (int level = 1; level <= 14; ++level) EXPECT_TRUE(recordSolved(level, storedHints()));
    // Level 10 was solved in the loop, so solving it again returns false and the frontier stays at
    // 15.
    EXPECT_FALSE(recordSolved(10, storedHints()));
    EXPECT_EQ(frontierLevel(), 15);
    EXPECT_EQ(settings().getInt(kUnlockedKey, 0), 15);
    EXPECT_EQ(storedHints(), 7);
}

TEST_F(WordSearchProgress, DamagedNumbersNeverStopThePlayer) {
    // A negative frontier still lets level 1 count as a first solving, and a negative hint count
    // reads as 0.
    settings().setInt(kFrontierKey, -4);
    settings().setInt(kHintCountKey, -4);
    EXPECT_TRUE(recordSolved(1, 0));
    EXPECT_EQ(storedHints(), 0);

    // The frontier is capped at 201. Adding a hint to INT_MAX must not wrap round to a negative
    // count.
    settings().setInt(kFrontierKey, INT_MAX);
    settings().setInt(kHintCountKey, INT_MAX);
    recordSolved(5, storedHints());
    EXPECT_EQ(frontierLevel(), 201);
    EXPECT_GT(storedHints(), 0);
}

TEST_F(WordSearchProgress, ALevelStartAsksForAnAdEveryFourthTimeOrWhenTheGateIsOpen) {
    struct Case {
        int level, counter;
        bool gateOpen;
        LevelStart start;
        int counterAfter;
    };
    // Level 1 shows no ad and leaves the count alone. After that, a count of 4 or an open gate
    // brings the ad and sets the count to 1; otherwise it grows by one, 3 to 4. The rate dialog is
    // withheld only where the open gate alone brought the ad.
    const Case cases[] = {
        {1, 4, true, {.interstitial = false, .rateDialog = true}, 4},
        {2, 3, false, {.interstitial = false, .rateDialog = true}, 4},
        {2, 3, true, {.interstitial = true, .rateDialog = false}, 1},
        {2, 4, false, {.interstitial = true, .rateDialog = true}, 1},
        {2, 4, true, {.interstitial = true, .rateDialog = true}, 1},
    };
    for (const auto& [level, counter, gateOpen, start, counterAfter] : cases) {
        SCOPED_TRACE(fmt::format("level {}, counter {}, gate {}", level, counter, gateOpen));
        settings().setInt(kInterstitialCounterKey, counter);
        EXPECT_EQ(paceLevelStart(level, gateOpen), start);
        EXPECT_EQ(settings().getInt(kInterstitialCounterKey, 0), counterAfter);
    }
}

}  // namespace
}  // namespace hm::wordsearch
