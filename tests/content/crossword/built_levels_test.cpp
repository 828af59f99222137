// The finished assets, read the way the game reads them.
#include <gmock/gmock.h>

#include "crossword/rules/constants.h"
#include "crossword/rules/game_level.h"
#include "crossword/rules/picture_record.h"
#include "platform/core/strings.h"
#include "tools/content/crossword/board_check.h"
#include "tools/content/crossword/vocabulary.h"
#include "tools/content/scripture/content_file.h"

namespace hm::content {
namespace {

using namespace crossword;

// Levels count from 0 here. A record that cannot be parsed makes value() throw, which fails the
// test instead of passing over the level.
GameLevel builtLevel(int level) {
    return parseGameLevel(readTextFile(fmt::format("{}/{}.json", BUILT_ASSETS, levelPath(level)))).value();
}

// Every run of two or more letters, across and down.
std::vector<std::string> runsOn(const std::vector<std::string>& rows) {
    // A dot marks an empty square and also separates the lines, so one split finds the runs in
    // both directions. The rows AB and A. become "AB.A..AA.B.", which leaves AB and AA. Needs at
    // least one row, and rows of equal length.
    std::string lines = join(rows, ".");
    for (size_t column = 0; column < rows.front().size(); ++column) {
        lines += '.';
        for (const std::string& row : rows) lines += row[column];
    }
    auto runs = split(lines, '.');
    // Single letters are squares that belong to a word in the other direction only; the empty
    // strings between neighbouring dots go with them.
    std::erase_if(runs, [](const std::string& run) { return run.size() < 2; });
    return runs;
}

TEST(BuiltCrossword, EveryBoardReadsAsItsAnswersAndNothingElse) {
    for (int level = 0; level < Const::TOTAL_LEVEL; ++level) {
        const auto answers = builtLevel(level).answerList();
        // The match works both ways: a missing answer fails, and so does a chance word formed
        // where two answers lie side by side.
        EXPECT_THAT(runsOn(drawBoard(answers)), testing::UnorderedElementsAreArray(answers))
            << "level " << level;
    }
}

TEST(BuiltCrossword, PluralsAndBothSpellingsEarnABonus) {
    // Gathered over all levels, as it matters only that such words occur somewhere. Bonus words
    // are stored in small letters, unlike the answers.
    std::set<std::string> bonus;
    for (int level = 0; level < Const::TOTAL_LEVEL; ++level) {
        for (const std::string& word : builtLevel(level).validWordList()) bonus.insert(word);
    }
    EXPECT_THAT(bonus, testing::IsSupersetOf({"rats", "litre"}));
}

// Whatever the word lists accept, a family game neither asks for nor praises these.
TEST(BuiltCrossword, NoLevelAsksForOrRewardsAWithheldWord) {
    const Vocabulary withheld{
        .withheld = readWithheldWords(readContentLines(CROSSWORD_CONTENT "/withheld_words.txt"))};
    // Found among the bonus words before they were withheld.
    for (const auto& [level, slang] :
         {std::pair(43, "hos"), std::pair(82, "bong"), std::pair(103, "meth"), std::pair(56, "hoers"),
          std::pair(162, "poms"), std::pair(191, "twas")}) {
        // The first check keeps the second meaningful: if the levels were reordered and the wheel
        // could no longer spell the word, its absence from the bonus list would prove nothing.
        const GameLevel record = builtLevel(level);
        EXPECT_TRUE(canSpell(record.letters(), toUpper(slang))) << record.word;
        EXPECT_THAT(record.validWordList(), testing::Not(testing::Contains(slang))) << record.word;
    }

    for (int level = 0; level < Const::TOTAL_LEVEL; ++level) {
        const GameLevel record = builtLevel(level);
        // Answers and bonus words are checked as one list. They differ in case, so each is put in
        // capitals before it is compared with the withheld words.
        auto words = record.answerList();
        std::ranges::copy(record.validWordList(), std::back_inserter(words));
        for (const std::string& word : words)
            EXPECT_FALSE(withheld.refuses(toUpper(word))) << word << " on level " << level;
    }
}

// Replays the game from level 0, keeping the parts shown so far and the current picture, and
// compares each level's record with that. The state passes from level to level, so the order of
// the loop matters.
TEST(BuiltCrossword, EachPictureIsUncoveredPartByPartAndCompletedWhereTheGallerySays) {
    const std::string xml = readTextFile(fmt::format("{}/{}.xml", BUILT_ASSETS, kPictureFilePath));
    int picture = 1;
    std::vector<int> shown;
    for (int level = 0; level < Const::TOTAL_LEVEL; ++level) {
        SCOPED_TRACE(level);
        const PictureRecord record = readPictureRecord(xml, level).value();
        EXPECT_EQ(record.picture, picture);
        EXPECT_EQ(record.visibleParts, shown);
        EXPECT_FALSE(record.partsToReveal.empty());
        shown.insert(shown.end(), record.partsToReveal.begin(), record.partsToReveal.end());

        // Stops the test on a mismatch, because a picture ended at the wrong level would make all
        // later comparisons fail too. kFinalImageNo counts levels from 1, hence level + 1: an
        // entry of 2 means that level 1 completes the picture.
        ASSERT_EQ(record.completesPicture, level + 1 == kFinalImageNo.at(picture - 1));
        if (!record.completesPicture) continue;
        // As many parts as the picture has blocks, and none of them twice.
        EXPECT_EQ(std::ssize(shown), record.totalBlocks);
        EXPECT_EQ(std::set(shown.begin(), shown.end()).size(), shown.size());
        shown.clear();
        ++picture;
    }
    // The number moves on after each completed picture, so it ends one past the last. A final
    // picture left unfinished would leave it lower.
    EXPECT_EQ(picture, kPictureCount + 1);
}

}  // namespace
}  // namespace hm::content
