/*
 * Checks the rules for progress, quests, balances, text size and daily gifts. The rules keep their
 * state in the settings, so a test writes raw stored values, damaged ones included, calls a rule
 * and compares its answer or what it stored. Most cases sit in tables and run one after another on
 * the same services, which works because each case first overwrites the keys it depends on.
 */
#include <gmock/gmock.h>

#include <climits>

#include "platform/services/settings.h"
#include "sentence/rules/daily_cycle.h"
#include "sentence/rules/quests.h"
#include "sentence/rules/tab_metrics.h"
#include "tests/support/test_services.h"

namespace hm::sentence {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(SentenceProgress, ADamagedListKeepsItsGoodEntries) {
    test::MemoryServices services;
    // Entries are judged one by one: 3 stays, "x" and -4 become 0, and the huge number is cut to
    // 19, the most a category can hold. The two missing entries count as 0.
    settings().setString(key::kLevelsCompleted, "3_x_-4_2147483647");
    EXPECT_THAT(completedCounts(), ElementsAre(3, 0, 0, 19, 0, 0));
    // Storing one count writes the whole repaired list back. Categories count from 0, so 5 is the
    // last of the six.
    storeCompletedCount(5, 1);
    EXPECT_EQ(settings().getString(key::kLevelsCompleted, ""), "3_0_0_19_0_1");

    settings().setString(key::kQuestsCompleted, "2_7_?");
    // Quests count from 1, so the ninth entry changes and the list is filled up to it. The stored
    // 2 is a valid state and stays, while 7 and "?" become 0.
    storeQuestState(9, QuestState::Completed);
    EXPECT_EQ(settings().getString(key::kQuestsCompleted, ""), "2_0_0_0_0_0_0_0_1");
}

TEST(SentenceProgress, ThePathLeadsOnPastAFinishedCategory) {
    test::MemoryServices services;
    // Each finished category moves the path on by 20 nodes. For "19_19_4" that is 40, plus 4
    // finished levels, plus 1 for the next: 45. In "3_9" the first category is still open, so the
    // 9 does not matter. Three full categories give 50 and not 61, because the path ends there.
    const std::pair<const char*, int> cases[] = {
        {"", 1}, {"3_9", 4}, {"19_0", 21}, {"19_19_4", 45}, {"19_19_19", 50}};
    for (const auto& [stored, node] : cases) {
        settings().setString(key::kLevelsCompleted, stored);
        EXPECT_EQ(nextNodeOnPath(), node) << stored;
    }
}

TEST(SentenceQuests, FollowTheProgress) {
    test::MemoryServices services;
    settings().setString(key::kLevelsCompleted, "4_0_0_0_0_0");
    EXPECT_THAT(questsMetByFinishing(4, false), ElementsAre(kFirstVerse));
    // The counts add up to 50, no category is at 0 and two are full, which meets the quests for
    // totals and categories together. The flawless one depends on the second argument. In the case
    // above, 4 finished verses are one short of five.
    settings().setString(key::kLevelsCompleted, "19_19_9_1_1_1");
    EXPECT_THAT(questsMetByFinishing(20, true), ElementsAre(kFirstVerse, kFiveVerses, kFlawlessVerse,
                                                            kEveryCategory, kWholeCategory, kFiftyVerses));
}

TEST(SentenceBalances, NeverGoBelowZeroOrWrapRound) {
    test::MemoryServices services;
    settings().setInt(key::kCoins, 49);
    // A price above the balance is refused outright and takes nothing, not even a part.
    EXPECT_FALSE(spend(Currency::Coins, 50));
    EXPECT_EQ(balance(Currency::Coins), 49);
    // A negative stored balance counts as 0, so adding 3 gives 3 and not -6. Near the top the sum
    // stops at INT_MAX instead of overflowing.
    for (const auto& [before, after] : {std::pair{-9, 3}, {INT_MAX - 1, INT_MAX}}) {
        settings().setInt(key::kFreeHints, before);
        grant({Currency::Hints, 3});
        EXPECT_EQ(balance(Currency::Hints), after);
    }
}

TEST(TabMetrics, StartSmallerOnlyForALongVerseCountedInCharacters) {
    // The padding gives 149 letters and one typographic apostrophe: 150 characters, but 152 bytes
    // in UTF-8. Counting bytes would make the verse look longer than it is.
    const std::string verse = fmt::format("{:a>150}", "’");
    EXPECT_FLOAT_EQ(TabMetrics::forVerse(verse).factor, 60);
    EXPECT_NEAR(TabMetrics::forVerse(verse + std::string(11, 'a')).factor, 56.58, 0.01);
}

TEST(DailyCycle, AdvancesRestartsOrWaits) {
    struct Case {
        const char* what;
        int day;
        // Empty stands for a stored date that cannot be read; a negative span puts the last visit
        // in the future.
        std::optional<std::chrono::seconds> sinceLast;
        int firstDay;
        bool showsGifts;
        int dayAfter, collectedAfter;
    };
    // Under 24 hours the cycle waits, from 24 to just under 48 it moves on a day, and from 48 it
    // starts over at day 1 with nothing collected. Day 7 starts over even after an hour. On the
    // very first day gift 1 counts as collected, and a day below 1 is treated as 1, so INT_MIN
    // leads to 2.
    const Case cases[] = {
        {"the very first visit", 1, 0s, 1, false, 1, 1},
        {"the first visit, after a level", 1, 10min, 1, false, 1, 1},
        {"the first visit, a day later", 1, 24h, 1, true, 2, 2},
        {"later the same day", 3, 24h - 1s, 0, false, 3, 2},
        {"the next day", 3, 24h, 0, true, 4, 2},
        {"nearly two days", 6, 48h - 1s, 0, true, 7, 2},
        {"a gap", 3, 48h, 0, false, 1, 0},
        {"after the seventh day", 7, 1h, 0, true, 1, 0},
        {"an unreadable date", 3, std::nullopt, 0, false, 1, 0},
        {"a clock set back", 3, -72h, 0, false, 3, 2},
        {"a day below the first", INT_MIN, 24h, 0, true, 2, 2},
    };
    test::TestServices services;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings().setString(key::kPlayDate,
                             c.sinceLast ? formatLocalTime(services.recording.now - *c.sinceLast) : "3/4/25");
        settings().setInt(key::kDay, c.day);
        settings().setInt(key::kFirstDayOfDownload, c.firstDay);
        // Each case starts with two gifts collected, so a 2 in the last column means untouched.
        settings().setInt(key::kRewardCollectedTill, 2);
        EXPECT_EQ(advanceCycle(), c.showsGifts);
        EXPECT_EQ(cycleDay(), c.dayAfter);
        EXPECT_EQ(collectedInCycle(), c.collectedAfter);
        EXPECT_EQ(settings().getInt(key::kFirstDayOfDownload, -1), 0);
    }
}

TEST(DailyCycle, GiftsAreCollectedInDayOrderAndOnce) {
    // Collected, ready, waiting for an earlier one, later.
    const auto states = [] {
        std::string shown;
        // The state's number picks the letter, so the letters must keep the order of the
        // enumeration.
        for (int day = 1; day <= kCycleDays; ++day) shown += "xo-."[static_cast<int>(giftState(day))];
        return shown;
    };
    // In {5, 2} gifts 1 and 2 are collected, 3 is ready, 4 and 5 wait for it, and 6 and 7 are
    // still to come. A negative count is read as 0, a count beyond the current day stops at that
    // day, and {9, 9} fills the seven days.
    const std::tuple<int, int, const char*> cases[] = {
        {1, 0, "o......"}, {2, 0, "o-....."},  {2, 1, "xo....."}, {3, 3, "xxx...."},
        {5, 2, "xxo--.."}, {4, -3, "o---..."}, {2, 6, "xx....."}, {9, 9, "xxxxxxx"},
    };
    test::MemoryServices services;
    for (const auto& [day, collected, shown] : cases) {
        settings().setInt(key::kDay, day);
        settings().setInt(key::kRewardCollectedTill, collected);
        EXPECT_EQ(states(), shown) << day << " " << collected;
    }

    settings().setInt(key::kDay, 3);
    settings().setInt(key::kRewardCollectedTill, 1);
    // On day 3 with one gift collected, the first call takes gift 2 and leaves today's open, and
    // the second takes gift 3. The third finds nothing left and must change nothing.
    for (const auto& [collected, todayOpen] : {std::pair{2, 1}, {3, 0}, {3, 0}}) {
        recordCollected();
        EXPECT_EQ(settings().getInt(key::kRewardCollectedTill, -1), collected);
        EXPECT_EQ(settings().getInt(key::kRewardStillOpen, -1), todayOpen);
    }
}

}  // namespace
}  // namespace hm::sentence
