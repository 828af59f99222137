/*
 * Checks the word search generator from its parts up to whole puzzles: where a word may start,
 * when two words may share a cell, and then the words and filler of finished grids. puzzleOf makes
 * the puzzles that must succeed, each from its own seed. What is left to chance is tested by
 * counting over many seeds, so a change in how random numbers are drawn can move those counts.
 */
#include "wordsearch/rules/word_placement.h"

#include <gmock/gmock.h>

#include "platform/core/blocked_words.h"
#include "tests/wordsearch/rules/grid_search.h"
#include "wordsearch/rules/filler.h"

namespace hm::wordsearch {
namespace {

using enum Direction;

// value() throws when no puzzle can be made, so the words given here must fit the grid.
Puzzle puzzleOf(int side, std::vector<std::string> words, int seed) {
    Random random(seed);
    return generatePuzzle({.side = side, .words = std::move(words)}, random).value();
}

TEST(WordPlacement, CandidatesForThreeLettersInAGridOfFive) {
    // Cells are numbered along the rows. Three letters running forwards in a row of five can start
    // in columns 0 to 2, and backwards in columns 2 to 4.
    const std::pair<Heading, std::vector<int>> cases[] = {
        {{Row, true}, {0, 1, 2, 5, 6, 7, 10, 11, 12, 15, 16, 17, 20, 21, 22}},
        {{Row, false}, {2, 3, 4, 7, 8, 9, 12, 13, 14, 17, 18, 19, 22, 23, 24}},
        {{Column, true}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {{Column, false}, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}},
        {{MainDiagonal, true}, {0, 1, 2, 5, 6, 7, 10, 11}},  // not 12, though the word would fit
        {{MainDiagonal, false}, {12, 13, 14, 17, 18, 19, 22, 23, 24}},
        {{AntiDiagonal, true}, {2, 3, 4, 7, 8, 9, 12, 13, 14}},
        {{AntiDiagonal, false}, {10, 11, 12, 15, 16, 17, 20, 21, 22}},
    };
    for (const auto& [heading, starts] : cases) EXPECT_EQ(candidateStarts(5, 3, heading), starts);
}

TEST(WordPlacement, WordsShareACellOnlyWhereTheyAgree) {
    LetterGrid grid(3, U'X');
    grid.putWords(U"ARK", 3, {Row, true});
    // ARK fills cells 3, 4 and 5. A word going back up the diagonal from 8 crosses 8, 4 and 0, so
    // its middle letter must be the R in cell 4.
    EXPECT_TRUE(grid.checkGrid(U"ORE", 8, {MainDiagonal, false}));
    EXPECT_FALSE(grid.checkGrid(U"OWE", 8, {MainDiagonal, false}));
}

TEST(WordPlacement, DirectionsTakeTurnsAndMostWordsRunForwards) {
    int forwards = 0;
    std::set<std::string> firstWords;
    for (int seed = 0; seed < 120; ++seed) {
        const Puzzle puzzle = puzzleOf(10, {"ARK", "DOVE", "RAIN", "SKY", "BOW"}, seed);
        std::vector<Direction> directions;
        for (const PlacedWord& placed : puzzle.words) {
            directions.push_back(placed.heading.direction);
            forwards += placed.heading.forward;
        }
        // There are four directions, so the fifth word is back to Row.
        EXPECT_THAT(directions, testing::ElementsAre(Row, Column, MainDiagonal, AntiDiagonal, Row));
        firstWords.insert(puzzle.words.front().word);
    }
    // 120 puzzles of five words make 600, of which about two thirds should run forwards: 360 to
    // 440 pass.
    EXPECT_NEAR(forwards, 400, 40);
    // Each of the five words comes first for some seed, so the order given does not decide the
    // order of placing.
    EXPECT_EQ(firstWords.size(), 5u);
}

TEST(WordPlacement, TheLastCandidateIsNeverTried) {
    std::set<int> rows;
    // A lone word goes in a row, and start / 4 is that row. The last candidate is cell 12 forwards
    // or 15 backwards, both in row 3, which is why row 3 is missing below.
    for (int seed = 0; seed < 60; ++seed) rows.insert(puzzleOf(4, {"LAMP"}, seed).words.front().start / 4);
    EXPECT_THAT(rows, testing::ElementsAre(0, 1, 2));
}

TEST(WordPlacement, ACrowdedGridStartsAgainInRows) {
    int restarted = 0;
    for (int seed = 0; seed < 200; ++seed) {
        const Puzzle puzzle = puzzleOf(5, {"GRACE", "LIGHT", "WORLD", "PEACE"}, seed);
        ASSERT_EQ(puzzle.words.size(), 4u);
        restarted += puzzle.placeStraight;
        for (const PlacedWord& placed : puzzle.words) {
            EXPECT_TRUE(readsFrom(puzzle.grid, placed.start, placed.word)) << seed;
            EXPECT_TRUE(!puzzle.placeStraight || placed.heading.direction == Row) << seed;
        }
    }
    // Without a single restart, the check for rows above would have tested nothing.
    EXPECT_GT(restarted, 0);
}

TEST(WordPlacement, GivesUpOnWordsThatCannotFit) {
    Random random(1);
    // The four words have twelve different letters between them, so they can share no cell, and
    // the grid has nine.
    EXPECT_FALSE(generatePuzzle({.side = 3, .words = {"ARK", "SUN", "JOY", "DEW"}}, random));
}

TEST(WordPlacement, FillerIsPlainLettersAndNeverRude) {
    for (int seed = 0; seed < 100; ++seed) {
        const LetterGrid grid = puzzleOf(10, {"LAMP"}, seed).grid;
        for (int cell = 0; cell < 100; ++cell) {
            ASSERT_TRUE(grid.letters[cell] >= U'A' && grid.letters[cell] <= U'Z');
            for (std::string ray : raysFrom(grid, cell)) {
                // Cutting a letter off the end each time tests every length: LAMP, LAM, LA, L.
                for (; !ray.empty(); ray.pop_back()) ASSERT_FALSE(isBlockedWord(ray)) << seed;
            }
        }
    }
}

TEST(WordPlacement, TidyingNeverTouchesAHiddenWord) {
    LetterGrid grid(5, U'X');
    // The last three letters of GRASS make a rude word, but they belong to a placed word and must
    // stay.
    grid.putWords(U"GRASS", 0, {Row, true});
    Random random(1);
    tidyFiller(grid, random);
    EXPECT_TRUE(readsFrom(grid, 0, "GRASS"));
}

}  // namespace
}  // namespace hm::wordsearch
