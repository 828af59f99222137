/*
 * Runs word search level lines through the reader and the XML writer and checks what comes out. A
 * well-formed line must become exactly the level element expected, with the verse text looked up
 * in Scripture. A table of faulty lines must instead make the reader throw a ContentError that
 * names the file, the line and the broken rule.
 */
#include <gmock/gmock.h>

#include "tools/content/wordsearch/level_xml.h"

namespace hm::content {
namespace {

using testing::HasSubstr;

TEST(WordSearchContent, WritesALevelAsTheGameReadsIt) {
    // The double spaces and mixed case must not survive: the words come out in capitals, joined by
    // commas.
    const ContentLine lines[] = {{"levels.txt", 1, "5 | 2 Corinthians 5:7  | walk  FAITH sight"}};

    EXPECT_THAT(toLevelXml(readWordSearchLevels(lines, Scripture())),
                HasSubstr("<Fernwick>\n  <level gridSize=\"5\" verse=\"For we walk by faith, not by sight.\" "
                          "author=\"2 Corinthians 5:7\">WALK,FAITH,SIGHT</level>"));
}

TEST(WordSearchContent, BrokenRuleNamesItsLine) {
    const Scripture scripture;
    const std::pair<std::string, std::string> mistakes[] = {
        {"6 John 8:32 KNOW TRUTH FREE", "expected"},
        {"six | John 8:32 | KNOW TRUTH FREE", "grid size"},
        {"6 | John 99:1 | KNOW TRUTH FREE", "John 99:1"},
        {"6 | Psalm 23:2 | MAKES LIE GREEN LEADS STILL WATERS", "3 to 5 words"},
        {"6 | Esther 8:9 | THIRD MONTH DAY", "characters"},
        {"6 | John 8:32 | NOW TRUTH FREE", "NOW is not a whole word"},
        {"6 | Proverbs 16:9 | MAN HEART PLANS", "MAN is not a whole word"},
        {"7 | Psalm 92:12 | PALM TREE LEBANON", "LEBANON is not a familiar word"},
        {"6 | John 8:32 | THE TRUTH FREE", "THE carries no meaning"},
        {"6 | Psalm 23:2 | GREEN PASTURES STILL", "PASTURES must have 3 to 6 letters"},
        {"6 | John 8:32 | TRUTH FREE TRUTH", "TRUTH can be found inside TRUTH"},
        {"6 | Amos 5:14 | GOOD EVIL LIVE", "EVIL can be found inside LIVE"},
        {"5 | John 8:32 | KNOW TRUTH FREE", "easier"},
        {"6 | Psalm 121:2 | HELP HEAVEN EARTH", "Psalm 121:2 is in an earlier level"},
    };
    for (const auto& [text, reason] : mistakes) {
        const ContentLine lines[] = {{"levels.txt", 1, "6 | Psalm 121:1-2 | LIFT EYES HILLS"},
                                     {"levels.txt", 2, text}};
        EXPECT_THAT(
            [&] { readWordSearchLevels(lines, scripture); },
            testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("levels.txt:2: "), HasSubstr(reason))));
    }
}

}  // namespace
}  // namespace hm::content
