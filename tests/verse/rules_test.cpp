/*
 * Checks the rules of the verse game without a stage: which level records are accepted, how a
 * verse is written with its blanks, where the letters sit on the ring and how progress is stored.
 * The loader works on shared variables: the selected category and level go in, and the quote
 * pieces and words come out. Progress is kept as strings with one entry per category, joined by
 * underscores. Tests that read settings or levels create MemoryServices first.
 */
#include <gmock/gmock.h>

#include <climits>

#include "platform/core/strings.h"
#include "platform/services/settings.h"
#include "tests/support/test_services.h"
#include "verse/handoff.h"
#include "verse/rules/level.h"
#include "verse/rules/progress.h"
#include "verse/rules/ring.h"
#include "verse/rules/verse_text.h"

namespace hm::verse {
namespace {

using testing::ElementsAre;
using Texts = std::vector<std::string>;

TEST(VerseLevel, RefusesARecordThatCouldNotBePlayed) {
    EXPECT_TRUE(parseLevel(R"({"Quote": "- is -.", "Author": "A", "Words": "LOVE,PATIENT"})"));
    // Each dash in the quote is a blank for one word, so two dashes with one word fail. BE has 2
    // letters and RIGHTEOUS 9, outside the 3 to 8 that the ring test lays out. Matching counts
    // alone are not enough: three words for three dashes are refused too.
    for (const char* json : {R"({"Quote": "- is -.", "Author": "A", "Words": "LOVE"})",
                             R"({"Quote": "-", "Author": "A", "Words": "BE"})",
                             R"({"Quote": "-", "Author": "A", "Words": "RIGHTEOUS"})",
                             R"({"Quote": "- - -", "Author": "A", "Words": "ONE,TWO,SIX"})",
                             R"({"Quote": 7, "Author": "A", "Words": "ONE"})", "[]", "{"})
        EXPECT_FALSE(parseLevel(json)) << json;
}

TEST(VerseLevel, TheLoaderReplacesTheListsAndReportsAMissingRecord) {
    test::MemoryServices services;
    // Loads another level first, so that words or pieces left over from it would spoil the
    // comparison below.
    CurrentPAthLevel = TotalPathLevels;
    ASSERT_TRUE(TessaryXmlLoader::parseXmlFilePath());
    Selected_Cat = kCategoryCount;
    Selected_Level = 50;
    ASSERT_TRUE(TessaryXmlLoader::parseXmlFile());
    const auto record = readLevel("LevelsData/Level_38_50").value();
    // The loader cuts the quote at its dashes, so joining the pieces with dashes must give the
    // record's text back.
    EXPECT_EQ(join(Quote_Words, "-"), record.Quote);
    EXPECT_EQ(join(WordsArray, ","), record.Words);

    // There is no level 51. The failed load also empties the word list, so the previous level's
    // words cannot be mistaken for the new one's.
    ++Selected_Level;
    EXPECT_FALSE(TessaryXmlLoader::parseXmlFile());
    EXPECT_THAT(WordsArray, ElementsAre());
}

TEST(VerseText, WritesBlanksFoundWordsAndCapitals) {
    const Texts pieces{"", " is ", "."};
    // Pieces and blanks alternate, so there is one piece more than there are blanks; the empty
    // first piece lets the verse begin with a blank.
    const auto board = [&](Texts blanks) { return ToUpperFirstLetter(verseWithBlanks(pieces, blanks)); };
    EXPECT_EQ(board({blankFor("LOVE"), blankFor("GOD")}), "____ is ___.");
    EXPECT_EQ(board({blankFor("LOVE", "LOVE"), blankFor("GOD", "GOD")}), "<u>Love</u> is <u>God</u>.");
    // Letters chosen so far stand in the order they were picked, not at their places in the word.
    EXPECT_EQ(blankFor("LOVE", "VO"), "vo__");
    EXPECT_EQ(MakefullQuote(pieces, Texts{"LOVE", "KIND"}), "Love is kind.");
    EXPECT_EQ(ToUpperFirstLetter("“‘come"), "“‘Come");
    // Opening quotation marks and tags are skipped to find the first letter. A blank or a bracket
    // ends the search, and the text stays as it is.
    EXPECT_EQ(ToUpperFirstLetter("“<u>honor</u> your father"), "“<u>Honor</u> your father");
    EXPECT_EQ(ToUpperFirstLetter("“_____ your father"), "“_____ your father");
    EXPECT_EQ(ToUpperFirstLetter("(come"), "(come");
    EXPECT_EQ(ToUpperFirstLetter("“"), "“");
    EXPECT_EQ(ToUpperFirstLetter(""), "");
}

TEST(VerseText, IsSizedByCharactersNotBytes) {
    for (auto [length, size] : {std::pair(80, 20), {81, 19}, {120, 19}, {150, 18}, {180, 17}, {181, 16}}) {
        // The opening mark is one character but three bytes in UTF-8. At 80 characters the text
        // has 82 bytes, and counting bytes would give 19 instead of 20.
        const std::string text = "“" + std::string(length - 1, 'a');
        EXPECT_EQ(boardFontSize(text), size) << length;
        EXPECT_EQ(cardFontSize(text), size - 4) << length;
    }
}

TEST(VerseRing, EveryLayoutIsBalancedWithRoomBetweenItsCircles) {
    for (int letters = 3; letters <= 8; ++letters)
        for (std::string_view layout : layoutsFor(letters)) {
            SCOPED_TRACE(layout);
            const auto anchors = anchorsOf(layout);
            ASSERT_EQ(anchors.size(), letters);
            // The average of the positions, summed share by share. In a balanced layout it falls
            // close to the ring's centre.
            Vec2 middle{0};
            for (int a : anchors) {
                middle += anchorPosition(a) / static_cast<float>(letters);
                for (int b : anchors)
                    EXPECT_TRUE(a == b || glm::distance(anchorPosition(a), anchorPosition(b)) >
                                              circleDiameter(letters) + 16);
            }
            EXPECT_LT(glm::length(middle), kRingRadius / 12);
            EXPECT_GE(touchRadius(anchors), 40);
        }
}

TEST(VerseProgress, DefaultsAreWrittenOnlyWhereAbsent) {
    test::MemoryServices services;
    settings().setString("LevelCompletString", "7");
    progress::writeDefaults(20);
    EXPECT_EQ(settings().getString("LevelCompletString", ""), "7");
    // 4 zeros and 34 ones, 38 entries in all; the next string has the same length with 8 hundreds
    // and 30 fifties.
    EXPECT_THAT(settings().getString("RewardAdsVideo", ""), testing::MatchesRegex("(0_){4}(1_){33}1"));
    EXPECT_THAT(settings().getString("TotalLevelsInCat", ""), testing::MatchesRegex("(100_){8}(50_){29}50"));
}

TEST(VerseProgress, DamagedEntriesReadAsTheirDefaultsAndGoodOnesSurviveAWrite) {
    test::MemoryServices services;
    settings().setString("LevelCompletString", "7_x_-3_250_9");
    settings().setString("TotalLevelsInCat", "0_9999");
    settings().setString("RewardAdsVideo", "1_7__0_0");
    // Category 1 already stands at 7 and keeps it; x counts as 0, so category 2 becomes 1; the 250
    // of category 4 is not lowered. The write fills the string up to 38 entries and leaves the -3
    // alone, though it reads as 0.
    progress::completeLevel(1, 7);
    progress::completeLevel(2, 1);
    progress::completeLevel(4, 101);
    EXPECT_THAT(settings().getString("LevelCompletString", ""),
                testing::MatchesRegex("7_1_-3_250_9(_0){33}"));
    EXPECT_EQ(progress::completedLevels(3), 0);
    EXPECT_TRUE(progress::isFinished(4));
    // Category 4 is finished, but category 1 has only 7 of 100 levels, and the count stays at 0.
    EXPECT_EQ(progress::finishedCategories(), 0);
    EXPECT_THAT((std::array{progress::levelCount(1), progress::levelCount(2), progress::levelCount(9)}),
                ElementsAre(100, 100, 50));
    // The 7 and the empty entry are not valid flags, so categories 2 and 3 take their default,
    // open. Category 6 has no entry and is locked by default.
    for (auto [category, locked] : {std::pair(1, true), {2, false}, {3, false}, {5, false}, {6, true}})
        EXPECT_EQ(progress::isLocked(category), locked) << category;

    for (auto [stored, level] : {std::pair(INT_MIN, 1), {0, 1}, {INT_MAX, 1600}}) {
        settings().setInt("RandomModeCompleteLevel", stored);
        EXPECT_EQ(progress::pathLevel(), level);
    }
}

TEST(VerseProgress, PacesInterstitialsTheSurveyAndTheRatePopup) {
    test::MemoryServices services;
    progress::writeDefaults(20);
    settings().setString("RateUsPlayerPref", "NotRate");
    // Asks the rule once for each of 15 level ends and lists the ends at which it said yes. Asking
    // moves the rule's stored count, so the order and number of calls matter.
    const auto dueAt = [](auto due) {
        std::vector<int> ends;
        for (int end = 1; end <= 15; ++end)
            if (due()) ends.push_back(end);
        return ends;
    };
    EXPECT_THAT(dueAt([] { return progress::interstitialDue(false); }), ElementsAre(4, 8, 12));
    EXPECT_EQ(dueAt([] { return progress::interstitialDue(true); }).size(), 15);
    EXPECT_THAT(dueAt(progress::ratePopupDue), ElementsAre(6, 12));
    EXPECT_THAT(dueAt(progress::surveyDue), ElementsAre(15));
    settings().setString("FeedbackPlayerPref", "done");
    EXPECT_FALSE(progress::surveyDue());
}

}  // namespace
}  // namespace hm::verse
