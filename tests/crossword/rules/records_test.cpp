/*
 * Checks the two parsers that turn stored text into crossword records: JSON into a game level, and
 * XML into a picture record. Both return an optional value, so damaged input is expected to give
 * an empty result and not an exception or a half-filled record.
 */
#include <gmock/gmock.h>

#include "crossword/rules/game_level.h"
#include "crossword/rules/picture_record.h"

namespace hm::crossword {
namespace {

using testing::ElementsAre;

TEST(GameLevel, ReadsTheWheelAndBothLists) {
    // The wheel letters are trimmed and put in capitals, but the answers keep their case. Empty
    // parts between bars are dropped, and an empty validWords is allowed.
    const auto level = parseGameLevel(R"({"word": " sTar ", "answers": "star||ART|", "validWords": ""})");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->letters(), "STAR");
    EXPECT_THAT(level->answerList(), ElementsAre("star", "ART"));
    EXPECT_THAT(level->validWordList(), ElementsAre());
}

TEST(GameLevel, RefusesARecordThatCannotBePlayed) {
    // The last four fail for one reason each: a missing validWords, a wheel that is not text, a
    // blank wheel, and an answer list with nothing in it.
    for (const char* json : {"", "[]", R"({"word": "ART", "answers": "ART"})",
                             R"({"word": 3, "answers": "ART", "validWords": ""})",
                             R"({"word": " ", "answers": "ART", "validWords": ""})",
                             R"({"word": "ART", "answers": "|", "validWords": ""})"}) {
        EXPECT_FALSE(parseGameLevel(json)) << json;
    }
}

std::string pictureFile(std::string_view elements) {
    return fmt::format("<LoadData><Cat_1><DATA>{}</DATA></Cat_1></LoadData>", elements);
}

TEST(PictureRecord, ReadsTheFirstElementOfTheLevel) {
    const auto xml = pictureFile(R"(<Level_1 PuzzlePart="7_?_9$2_No" TotalBlocks="9"/>
                                    <Level_2 PuzzlePart="7_1$2$3_4_Final" TotalBlocks="4"/>
                                    <Level_2 PuzzlePart="8_?_1_No" TotalBlocks="4"/>)");
    // Level 0 reads the element Level_1. A question mark stands for an empty list, and dollar
    // signs separate the numbers of a list. Where Level_2 occurs twice the first one wins, so the
    // picture is 7 and not 8.
    EXPECT_EQ(readPictureRecord(xml, 0), (PictureRecord{7, 9, {}, {9, 2}, false}));
    EXPECT_EQ(readPictureRecord(xml, 1), (PictureRecord{7, 4, {1, 2, 3}, {4}, true}));
    EXPECT_FALSE(readPictureRecord(xml, 2));
}

TEST(PictureRecord, RefusesPicturesAndPartsThatDoNotExist) {
    // In turn: a picture number out of range, part 5 of 4, part 0 where parts count from 1, a part
    // that is not a number, and a field with its last piece missing.
    for (const char* field : {"45_?_1_No", "7_?_5_No", "7_0_1_No", "7_?_x_No", "7_?_1"}) {
        const auto xml = pictureFile(fmt::format(R"(<Level_1 PuzzlePart="{}" TotalBlocks="4"/>)", field));
        EXPECT_FALSE(readPictureRecord(xml, 0)) << field;
    }
}

}  // namespace
}  // namespace hm::crossword
