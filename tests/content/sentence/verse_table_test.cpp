/*
 * Builds the sentence table from the real list of verses and checks the shape of its rows, then
 * feeds the builder faulty lists and checks that the error names the file and the line. The faulty
 * lists are written to a scratch folder, short ones by hand and one as an altered copy of the real
 * list. Each list goes through buildSentenceTable with a Scripture that supplies the words.
 */
#include "tools/content/sentence/verse_table.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace hm::content {
namespace {

using testing::HasSubstr;

TEST(SentenceContent, RowsHoldTheKeyThenTheVerseAndItsReference) {
    const std::string table = buildSentenceTable(CONTENT_DIR "/sentence/verses.txt", Scripture());

    EXPECT_THAT(table, HasSubstr(R"({"Hope_Level1", "If you love me, keep my commandments._John 14:15"},)"));
    // This row keeps a space after its reference, and the next row starts on a new line.
    EXPECT_THAT(table, HasSubstr("_Acts 10:43 \"},\n{\"Forgiveness_Level11\""));
    EXPECT_THAT(table, testing::EndsWith("_1 Peter 1:22\"},\n"));
}

TEST(SentenceContent, MistakeNamesItsPlace) {
    const Scripture scripture;
    const std::filesystem::path file = SCRATCH_DIR "/verses.txt";
    // Levels are counted from the lines under a heading, and a verse may not be shorter than the
    // one before. John 14:15 is 37 characters long, so it fails after the longer Psalm 130:5 but
    // passes as the first.
    const std::pair<std::string, std::string> mistakes[] = {
        {"[Love]", "verses.txt:1: expected [Hope]"},
        {"[Hope]\nJohn 11:35", "verses.txt:2: the verse is 11 long"},
        {"[Hope]\nEsther 8:9", "verses.txt:2: the verse is"},
        {"[Hope]\nJohn 14:15\n[Strength]", "verses.txt:3: expected level 2 of Hope"},
        {"[Hope]\nJohn 14:15", "verses.txt: ends before level 2 of Hope"},
        {"[Hope]\nPsalm 130:5\nJohn 14:15", "verses.txt:3: the verse is 37 long, shorter than level 1's"},
    };
    for (const auto& [text, message] : mistakes) {
        writeTextFile(file, text);
        EXPECT_THAT([&] { buildSentenceTable(file, scripture); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(message)));
    }
}

TEST(SentenceContent, AVerseThatNoLongerBreaksTheOrderMustComeOffTheListOfThoseThatDo) {
    std::string text = readTextFile(CONTENT_DIR "/sentence/verses.txt");
    // The list is searched for the verse itself, so the test does not depend on its line. If the
    // verse leaves the list, the assertion below says so before replace() is given a bad position.
    const size_t love19 = text.find("Psalm 37:5");
    ASSERT_NE(love19, text.npos);
    text.replace(love19, std::string_view("Psalm 37:5").size(), "1 Peter 1:22");
    const std::filesystem::path file = SCRATCH_DIR "/reordered_verses.txt";  // apart from the other test's
    writeTextFile(file, text);
    const auto line = std::ranges::count(text.substr(0, love19), '\n') + 1;
    EXPECT_THAT([&] { buildSentenceTable(file, Scripture()); },
                testing::ThrowsMessage<ContentError>(
                    HasSubstr(fmt::format("verses.txt:{}: the verse is no longer shorter", line))));
}

}  // namespace
}  // namespace hm::content
