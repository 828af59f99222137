#include <gmock/gmock.h>

#include "crossword/rules/board_fit.h"
#include "crossword/rules/constants.h"
#include "crossword/rules/level_loader.h"
#include "crossword/rules/prefs.h"
#include "crossword/rules/wheel_order.h"
#include "platform/core/strings.h"
#include "platform/services/settings.h"
#include "tests/support/test_services.h"

namespace hm::crossword {
namespace {

using testing::ElementsAre;

TEST(BoardFit, ShrinksToTheTighterSideAndNeverEnlarges) {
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

TEST(Wheel, NoLevelOpensWithItsLongestAnswerSpelledOut) {
    test::MemoryServices services;
    for (int level = 0; level < Const::TOTAL_LEVEL; ++level) {
        const std::string word = Talvren::Utils::Load(level).value().letters();
        const WheelOrder order = firstWheelOrder(word, level);
        ASSERT_TRUE(isWheelOrder(order, word.size())) << word;

        std::string wheel = lettersInOrder(word, order);
        for (int direction = 0; direction < 2; ++direction) {
            EXPECT_FALSE(contains(word.size() > 3 ? wheel + wheel : wheel, word)) << word;
            std::reverse(wheel.begin() + 1, wheel.end());
        }
    }
    EXPECT_FALSE(Talvren::Utils::Load(Const::TOTAL_LEVEL));
}

TEST(Wheel, AShuffleAlwaysMovesSomethingThatCanMove) {
    Random random(1);
    for (int i = 0; i < 20; ++i) EXPECT_THAT(reshuffled({0, 1}, random), ElementsAre(1, 0));
    EXPECT_THAT(reshuffled({0}, random), ElementsAre(0));
}

TEST(Prefs, DefaultsLeaveStoredValuesAloneAndDamageReadsAsNothing) {
    test::MemoryServices services;
    settings().setInt("Totalhints", 0);
    Prefs::WriteDefaults();
    EXPECT_EQ(settings().getInt("Totalhints", -1), 0);
    EXPECT_EQ(settings().getInt("TotalTapToReveal", -1), 5);

    settings().setString("pan_word_indexes_v2_3", "2|0|1");
    settings().setString("pan_word_indexes_v2_4", "2|x|1");
    EXPECT_THAT(Prefs::GetPanWordIndexes(3), ElementsAre(2, 0, 1));
    EXPECT_THAT(Prefs::GetPanWordIndexes(4), ElementsAre());

    settings().setInt("numhint_used_3", INT_MAX);
    Prefs::AddToNumHint(3);
    EXPECT_GT(Prefs::GetNumHint(3), 0);
}

}  // namespace
}  // namespace hm::crossword
