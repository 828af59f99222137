/*
 * Pins down the boards that CrosswordGenerator lays out, since a change in any tie-break would
 * move words on them. The helper boardOf turns a generated board into one line of text, so the
 * cases compare whole layouts. The later cases place a first word with Generate and then question
 * CheckValidPosition and GetScore directly about a second one.
 */
#include "crossword/rules/crossword_generator.h"

#include <gtest/gtest.h>

#include "platform/core/strings.h"

namespace hm::crossword {
namespace {

// Each entry as its word, its first cell, and "-" or "|".
std::string boardOf(std::string_view answers, bool RTL = false) {
    std::vector<std::string> entries;
    for (const CrossedWord& entry : CrosswordGenerator{.words = split(answers, ' '), .RTL = RTL}.Generate()) {
        entries.push_back(entry.word + entry.position.ToString() + (entry.horizontal ? "-" : "|"));
    }
    return join(entries, " ");
}

TEST(CrosswordGenerator, LaysOutTheSameBoardForEver) {
    // Vertical words run towards negative y. GOLD starts at the origin, so its L lies at (0, -2),
    // and EEL, which ends in that L, starts at (-2, -2). SUNK shares no letter with GRACE and has
    // to wait until GAS has brought an S.
    const struct {
        const char *why, *answers, *board;
    } cases[] = {
        {"the first word lies at the origin", "GRACE", "GRACE(0, 0)-"},
        {"longest first, and equals in their order", "EEL CUPS GOLD GRACE",
         "GRACE(0, 0)- CUPS(3, 0)| GOLD(0, 0)| EEL(-2, -2)-"},
        {"a word with no crossing is left out", "GRACE SUN", "GRACE(0, 0)-"},
        {"letters of another case do not cross", "GRACE car", "GRACE(0, 0)-"},
        {"a word passed over is tried again", "GRACE SUNK GAS", "GRACE(0, 0)- GAS(0, 0)| SUNK(0, -2)-"},
        {"a tie goes to the new word's earlier letter", "GRACE EAR", "GRACE(0, 0)- EAR(4, 0)|"},
        {"then to the placed word's earlier letter", "LEVEL EGO", "LEVEL(0, 0)- EGO(1, 0)|"},
        {"but first to the earlier word", "GRACE GLUE EEL", "GRACE(0, 0)- GLUE(0, 0)| EEL(4, 0)|"},
        {"a repeated word is placed once", "GRACE CAR CAR", "GRACE(0, 0)- CAR(3, 0)|"},
        {"a repeated word that never fits ends too", "GRACE SUN SUN", "GRACE(0, 0)-"},
    };
    for (const auto& [why, answers, board] : cases) EXPECT_EQ(boardOf(answers), board) << why;
}

TEST(CrosswordGenerator, RightToLeftTurnsVerticalWordsUpwards) {
    // SUNK is left out because the S of HAS lies in the row next to GRACE, where SUNK would run
    // alongside it. The S of GAS is two rows away, which leaves room.
    EXPECT_EQ(boardOf("GRACE SUNK HAS"), "GRACE(0, 0)- HAS(2, 1)|");
    EXPECT_EQ(boardOf("GRACE SUNK HAS", true), "GRACE(0, 0)- HAS(2, -1)|");
    EXPECT_EQ(boardOf("GRACE SUNK GAS", true), "GRACE(0, 0)- GAS(0, 0)| SUNK(0, 2)-");
}

TEST(CrosswordGenerator, WordsTouchOnlyWhereTheyCross) {
    for (bool RTL : {false, true}) {
        CrosswordGenerator board{.words = {"GRACE"}, .RTL = RTL};
        board.Generate();
        // This is the step in y from one letter of a vertical word to the next. Starting OAK at
        // -down therefore puts its A in row 0, on the A of GRACE in column 2; in column 1 the same
        // A would fall on the R.
        const int down = RTL ? 1 : -1;
        EXPECT_TRUE(board.CheckValidPosition("OAK", false, {2, -down}));
        EXPECT_FALSE(board.CheckValidPosition("OAK", false, {1, -down})) << "another letter";
        EXPECT_FALSE(board.CheckValidPosition("OAK", false, {2, down})) << "starts against a letter";
        EXPECT_FALSE(board.CheckValidPosition("OAK", false, {2, -3 * down})) << "ends against a letter";
        EXPECT_FALSE(board.CheckValidPosition("OAK", false, {5, 0})) << "passes a word's end";
        EXPECT_FALSE(board.CheckValidPosition("OAK", true, {4, 1})) << "lies alongside";
        EXPECT_FALSE(board.CheckValidPosition("OAK", true, {5, 0})) << "continues a word";
    }
}

TEST(CrosswordGenerator, ScoresTallAndVeryWideBoardsWorse) {
    // The plain score is width plus height, as in 7 + 3 = 10 and 4 + 4 = 8. At 8 by 3 the sum of
    // 11 rises to 17, and at 3 by 4 the sum of 7 rises to 13. The second word starts in row 1 and
    // crosses row 0, so its length is the height of the board.
    const int cases[][3] = {{7, 3, 10}, {8, 3, 17}, {3, 4, 13}, {4, 4, 8}};
    for (const auto& [width, height, score] : cases) {
        CrosswordGenerator board{.words = {std::string(width, 'A')}};
        board.Generate();
        EXPECT_EQ(board.GetScore(std::string(height, 'A'), false, {0, 1}), score)
            << width << " by " << height;
    }
}

}  // namespace
}  // namespace hm::crossword
