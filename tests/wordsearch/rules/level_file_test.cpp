/*
 * Checks the two steps that turn a level file into playable levels. readLevelFile takes the texts
 * out of the markup and judges nothing, so even a level without a size is returned. checkLevel
 * then cleans and tests one such text, and either returns the level or logs the level's number
 * with the reason and returns nothing.
 */
#include "wordsearch/rules/level_file.h"

#include <gmock/gmock.h>

#include "platform/core/log.h"

namespace hm::wordsearch {
namespace {

using testing::ElementsAre;

TEST(WordSearchLevelFile, KeepsEveryLevelAsWrittenAndInItsPlace) {
    const auto levels = readLevelFile(R"(<Fernwick>
        <level gridSize="5" verse="Salt &amp; light" author="A 1:1"> salt , light</level>
        <group><level gridSize="9" verse="Stray" author="B 2:2">stray</level></group>
        <level verse="No size">a&amp;b</level>
    </Fernwick>)");
    // Only levels directly under the root are read, so the grouped one is left out. Entities are
    // decoded in attributes but kept in the word text, and a missing attribute becomes an empty
    // string.
    EXPECT_THAT(levels, ElementsAre(LevelText{" salt , light", "5", "Salt & light", "A 1:1"},
                                    LevelText{"a&amp;b", "", "No size", ""}));
    EXPECT_THAT(readLevelFile("<Fernwick><level>"), ElementsAre());
}

TEST(WordSearchLevelFile, NormalisesWordsAndWidensTheGridToTheLongestEntry) {
    const auto level = checkLevel({"lord, Shepherd ", "8", "The Lord is my shepherd.", "Psalm 23:1"}, 1);
    ASSERT_TRUE(level);
    EXPECT_THAT(level->words, ElementsAre("LORD", "SHEPHERD"));
    // The width follows the entry as written between commas, spaces included: " Shepherd " has 10
    // characters, though the word has 8 letters.
    EXPECT_EQ(level->side, 10);
    EXPECT_EQ(checkLevel({"lord", "8", "The Lord", "Psalm 23:1"}, 1).value().side, 8);
}

TEST(WordSearchLevelFile, ReportsAndRefusesAMalformedLevel) {
    // In the sixth case "one" occurs inside "stone" but is no word of the verse by itself. In the
    // last, both entries become STONE once capitalised.
    const std::pair<LevelText, const char*> cases[] = {
        {{"stone", "five", "A stone", "A 1:1"}, "not a number"},
        {{"stone", "99999", "A stone", "A 1:1"}, "too large"},
        {{"stone", "5", "", "A 1:1"}, "no verse"},
        {{"stone", "5", "A stone", ""}, "no reference"},
        {{"stone, ", "5", "A stone", "A 1:1"}, "empty"},
        {{"one", "5", "A stone", "A 1:1"}, "ONE is not a word"},
        {{"stone,Stone", "5", "A stone", "A 1:1"}, "twice"},
    };
    std::string logged;
    log::listen([&](log::Level, std::string_view line) { logged = line; });
    for (const auto& [text, reason] : cases) {
        EXPECT_FALSE(checkLevel(text, 12)) << reason;
        EXPECT_THAT(logged, testing::AllOf(testing::HasSubstr("level 12"), testing::HasSubstr(reason)));
    }
    // The listener writes to a local string, so it must be removed before that string goes away.
    log::listen({});
}

}  // namespace
}  // namespace hm::wordsearch
