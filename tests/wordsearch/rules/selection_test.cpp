#include "wordsearch/rules/selection.h"

#include <gmock/gmock.h>

namespace hm::wordsearch {
namespace {

using testing::ElementsAre;

TEST(WordSearchSelection, TheLineRestsOnlyOnCellsInLineWithItsStart) {
    struct Case {
        Vec2 finger;
        std::optional<int> end;
    };
    // From the cell in column 1 and row 1 of a grid of side 5.
    const Case cases[] = {
        {{1.9f, 1.1f}, 6},
        {{4.99f, 1.0f}, 9},
        {{1.5f, 4.5f}, 21},
        {{4.1f, 4.9f}, 24},
        {{0.5f, 2.5f}, 10},
        {{3.5f, 2.5f}, {}},
        {{4.5f, 2.5f}, {}},  // a diagonal does not wrap round the
                             // edge
        {{5.0f, 1.5f}, {}},
        {{-0.1f, 1.5f}, {}},
        {{NAN, 1.5f}, {}},
        {{2.1f, 1.6f}, 7},
        {{2.1f, 1.9f}, {}},  // the neighbour, and its corner on the way to the diagonal
    };
    for (const auto& [finger, end] : cases)
        EXPECT_EQ(lineEndAt(finger, 6, 5), end) << finger.x << ", " << finger.y;
}

TEST(WordSearchSelection, ALineReadsItsOwnCellsFromTheStart) {
    EXPECT_THAT(cellsAlong(7, 7, 5), ElementsAre(7));
    EXPECT_THAT(cellsAlong(4, 0, 5), ElementsAre(4, 3, 2, 1, 0));
    EXPECT_THAT(cellsAlong(20, 8, 5), ElementsAre(20, 16, 12, 8));
}

}  // namespace
}  // namespace hm::wordsearch
