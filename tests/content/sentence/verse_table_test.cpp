#include "tools/content/sentence/verse_table.h"

#include <gmock/gmock.h>

namespace hm::content {
namespace {

using testing::HasSubstr;

TEST(SentenceContent, RowsHoldTheKeyThenTheVerseAndItsReference) {
    const std::string table = buildSentenceTable(CONTENT_DIR "/sentence/verses.txt", Scripture());

    EXPECT_THAT(table, HasSubstr(R"({"Hope_Level1", "If you love me, keep my commandments._John 14:15"},)"));
    EXPECT_THAT(table, HasSubstr("_Acts 10:43 \"},\n{\"Forgiveness_Level11\""));
    EXPECT_THAT(table, testing::EndsWith("_1 Peter 1:22\"},\n"));
}

TEST(SentenceContent, MistakeNamesItsPlace) {
    const Scripture scripture;
    const std::filesystem::path file = SCRATCH_DIR "/verses.txt";
    const std::pair<std::string, std::string> mistakes[] = {
        {"[Love]", "verses.txt:1: expected [Hope]"},
        {"[Hope]\nJohn 11:35", "verses.txt:2: the verse is 11 long"},
        {"[Hope]\nEsther 8:9", "verses.txt:2: the verse is"},
        {"[Hope]\nJohn 14:15\n[Strength]", "verses.txt:3: expected level 2 of Hope"},
        {"[Hope]\nJohn 14:15", "verses.txt: ends before level 2 of Hope"},
    };
    for (const auto& [text, message] : mistakes) {
        writeTextFile(file, text);
        EXPECT_THAT([&] { buildSentenceTable(file, scripture); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace hm::content
