/*
 * Builds fifty puzzles from each built level and checks that every word can be read from the start
 * cell its puzzle records.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/strings.h"
#include "tests/wordsearch/rules/grid_search.h"
#include "wordsearch/rules/word_placement.h"

namespace hm::wordsearch {
namespace {

constexpr int kGridsPerLevel = 50;

TEST(ShippedWordSearch, EveryWordCanBeFoundFromItsHintCellAndSeldomAreAllInRows) {
    std::ifstream file(fmt::format("{}/{}.xml", BUILT_ASSETS, kLevelFilePath));
    const auto texts = readLevelFile(std::string(std::istreambuf_iterator<char>(file), {}));
    ASSERT_EQ(texts.size(), 200u);

    int number = 0;
    for (const LevelText& text : texts) {
        const Level level = checkLevel(text, ++number).value();
        int rowsOnly = 0;
        // Level 1 takes seeds 50 to 99 and level 2 seeds 100 to 149, so no two levels share a
        // seed.
        for (int seed = number * kGridsPerLevel; seed < (number + 1) * kGridsPerLevel; ++seed) {
            Random random(seed);
            const Puzzle puzzle = generatePuzzle(level, random).value();
            rowsOnly += puzzle.placeStraight;
            // Only words that can be read go in, and a multiset keeps repeats, so one lost word
            // makes the comparison fail.
            std::multiset<std::string> found;
            for (const PlacedWord& placed : puzzle.words) {
                if (readsFrom(puzzle.grid, placed.start, placed.word)) found.insert(placed.word);
            }
            ASSERT_EQ(found, std::multiset(level.words.begin(), level.words.end()))
                << "level " << number << ", seed " << seed;
        }
        // 50 / 4 gives 12, so at most 11 of a level's puzzles may be in rows only.
        EXPECT_LT(rowsOnly, kGridsPerLevel / 4) << "level " << number;
    }
}

}  // namespace
}  // namespace hm::wordsearch
