// The finished verse levels, read the way the game reads them.
#include <gmock/gmock.h>

#include "platform/core/strings.h"
#include "tools/content/scripture/content_file.h"
#include "verse/handoff.h"
#include "verse/rules/level.h"
#include "verse/rules/progress.h"

namespace hm::content {
namespace {

struct Built {
    int category;  // 0 for the path
    int level;
    verse::OrvellaGameLevel record;
};

std::vector<Built> everyLevel() {
    const auto read = [](const std::string& path) {
        return verse::parseLevel(readTextFile(fmt::format("{}/{}.json", BUILT_ASSETS, path))).value();
    };
    std::vector<Built> all;
    for (int category = 1; category <= verse::kCategoryCount; ++category) {
        for (int level = 1; level <= verse::progress::packagedLevels(category); ++level)
            all.push_back({category, level, read(verse::categoryLevelPath(category, level))});
    }
    for (int level = 1; level <= verse::TotalPathLevels; ++level)
        all.push_back({0, level, read(verse::pathLevelPath(level))});
    return all;
}

// Words that any reader fills in without a thought. The released levels hid no more of them than this,
// and a level changed since must not raise the count.
TEST(BuiltVerseLevels, HideNoMorePlainWordsThanTheReleasedLevels) {
    int god = 0, good = 0, sideBySide = 0;
    for (const Built& each : everyLevel()) {
        const auto words = split(each.record.Words, ',');
        god += std::ranges::count(words, "GOD");
        good += std::ranges::count(words, "GOOD");
        // Two blanks with nothing but a blank between them: "will - -, even if he dies".
        const auto pieces = split(each.record.Quote, '-');
        sideBySide += pieces.size() == 3 && pieces[1] == " ";
    }
    EXPECT_LE(god, 10);
    EXPECT_LE(good, 39);
    EXPECT_LE(sideBySide, 33);
}

// Where two categories share a verse, the one that the word names keeps it.
TEST(BuiltVerseLevels, TheCategoryThatAWordNamesKeepsIt) {
    const std::tuple<int, const char*, const char*> kept[] = {
        {23, "Psalm 118:24", "GLAD"},      {23, "Proverbs 17:22", "HEART"},   {23, "Psalm 16:11", "JOY"},
        {37, "Psalm 25:21", "WAIT"},       {37, "Lamentations 3:25", "WAIT"}, {37, "Micah 7:7", "WAIT"},
        {29, "Zechariah 7:9", "KINDNESS"}, {28, "Zechariah 7:9", "BROTHER"},  {27, "Exodus 20:12", "HONOR"},
    };
    const auto all = everyLevel();
    for (const auto& [category, reference, word] : kept) {
        const auto level = std::ranges::find_if(all, [&](const Built& each) {
            return each.category == category && each.record.Author == reference;
        });
        ASSERT_NE(level, all.end()) << reference;
        EXPECT_THAT(split(level->record.Words, ','), testing::Contains(word)) << category << " " << reference;
    }
}

}  // namespace
}  // namespace hm::content
