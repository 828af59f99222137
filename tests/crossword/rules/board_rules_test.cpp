/*
 * Checks the rules beneath a crossword board: how the board is scaled and framed, how letters are
 * placed and ordered on the wheel, and how preferences are stored. The wheel cases go through all
 * the levels that can be loaded, so they also guard the level data. Cases that touch levels or
 * settings first create MemoryServices, which must outlive their calls.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "crossword/rules/board_fit.h"
#include "crossword/rules/constants.h"
#include "crossword/rules/level_loader.h"
#include "crossword/rules/prefs.h"
#include "crossword/rules/wheel_order.h"
#include "platform/core/strings.h"
#include "platform/services/settings.h"
#include "tests/support/test_services.h"
#include "toolkit/extensions/shuffle.h"

namespace hm::crossword {
namespace {

using testing::ElementsAre;

TEST(BoardFit, ShrinksToTheTighterSideAndNeverEnlarges) {
    // The figures fit a margin of 64 across and 80 down, and a smallest frame of 600 by 450. A
    // board of 1200 by 800 is halved to 600 by 400 and framed at 664 by 480. One of 400 by 1200
    // would need only 264 across, so it gets 600.
    const std::tuple<Vec2, float, Vec2> cases[] = {
        {{308, 308}, 1, {600, 450}}, {{1200, 800}, 0.5f, {664, 480}}, {{400, 1200}, 0.5f, {600, 680}}};
    for (const auto& [board, scale, frame] : cases) {
        EXPECT_EQ(fitBoard(board, 664).scale, scale);
        EXPECT_EQ(fitBoard(board, 664).frame, frame);
    }
}

TEST(Wheel, SlotsRunAnticlockwiseFromTheTop) {
    EXPECT_LT(glm::distance(slotPosition(0, 4, 10), Vec2(0, 10)), 0.001f);
    EXPECT_LT(glm::distance(slotPosition(1, 4, 10), Vec2(-10, 0)), 0.001f);
}

// Either way round; a word of three letters only from the top, since from somewhere it always does.
bool readsRound(const std::string& word, const WheelOrder& order) {
    std::string wheel = lettersInOrder(word, order);
    for (int direction = 0; direction < 2; ++direction) {
        // Doubling the wheel lets a word run on past the last slot: ARST does not contain STAR,
        // but ARSTARST does.
        if (contains(word.size() > 3 ? wheel + wheel : wheel, word)) return true;
        // The top letter keeps its place while the rest turn round, which gives the same circle
        // read the other way: STAR becomes SRAT.
        std::reverse(wheel.begin() + 1, wheel.end());
    }
    return false;
}

TEST(Wheel, NoLevelOpensWithItsLongestAnswerSpelledOut) {
    test::MemoryServices services;
    for (int level = 0; level < Const::TOTAL_LEVEL; ++level) {
        const std::string word = Talvren::Utils::Load(level).value().letters();
        const WheelOrder order = firstWheelOrder(word, level);
        // This has to stop the test on failure, because readsRound picks letters by these indexes.
        ASSERT_TRUE(isWheelOrder(order, word.size())) << word;
        EXPECT_FALSE(readsRound(word, order)) << word;
    }
    EXPECT_FALSE(Talvren::Utils::Load(Const::TOTAL_LEVEL));
}

TEST(Wheel, AFirstOrderIsTheToolkitsShuffleSeededWithTheLevelUnlessThatSpellsTheWord) {
    test::MemoryServices services;
    int retried = 0;
    for (int level = 0; level < Const::TOTAL_LEVEL; ++level) {
        const std::string word = Talvren::Utils::Load(level).value().letters();
        WheelOrder seeded(word.size());
        std::iota(seeded.begin(), seeded.end(), 0);
        PluginExtension::Shuffle(seeded, level);
        const bool kept = firstWheelOrder(word, level) == seeded;
        EXPECT_EQ(kept, !readsRound(word, seeded)) << word;
        retried += !kept;
    }
    // Without at least one level whose seeded shuffle spells its word, the retry would go
    // untested.
    EXPECT_GT(retried, 0);
}

TEST(Wheel, AShuffleAlwaysMovesSomethingThatCanMove) {
    // Two letters have a single other order, so a shuffle that may return its input would almost
    // surely be caught within twenty runs. A lone letter cannot move, and the call must still
    // return.
    for (int i = 0; i < 20; ++i) EXPECT_THAT(reshuffled({0, 1}), ElementsAre(1, 0));
    EXPECT_THAT(reshuffled({0}), ElementsAre(0));
}

TEST(Prefs, DefaultsLeaveStoredValuesAloneAndDamageReadsAsNothing) {
    test::MemoryServices services;
    // A stored 0 means that the hints are used up, so it must not be taken for a missing value and
    // refilled.
    settings().setInt("Totalhints", 0);
    Prefs::WriteDefaults();
    EXPECT_EQ(settings().getInt("Totalhints", -1), 0);
    EXPECT_EQ(settings().getInt("TotalTapToReveal", -1), 5);

    // One entry that is not a number discards the whole order, while empty entries are merely
    // skipped.
    settings().setString("pan_word_indexes_v2_3", "2|0|1");
    settings().setString("pan_word_indexes_v2_4", "2|x|1");
    settings().setString("pan_word_indexes_v2_5", "3||2|");
    EXPECT_THAT(Prefs::GetPanWordIndexes(3), ElementsAre(2, 0, 1));
    EXPECT_THAT(Prefs::GetPanWordIndexes(4), ElementsAre());
    EXPECT_THAT(Prefs::GetPanWordIndexes(5), ElementsAre(3, 2));

    // Written as ever, so that the orders of saved games still read back.
    const std::pair<std::vector<int>, std::string> written[] = {{{3, 0, 2}, "3|0|2"}, {{}, ""}};
    for (const auto& [order, text] : written) {
        Prefs::SetPanWordIndexes(6, order);
        EXPECT_EQ(settings().getString("pan_word_indexes_v2_6", "absent"), text);
        EXPECT_EQ(Prefs::GetPanWordIndexes(6), order);
    }

    // One more than INT_MAX would overflow, so the count must stay positive instead of wrapping.
    settings().setInt("numhint_used_3", INT_MAX);
    Prefs::AddToNumHint(3);
    EXPECT_GT(Prefs::GetNumHint(3), 0);
}

}  // namespace
}  // namespace hm::crossword
