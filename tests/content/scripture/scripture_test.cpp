/*
 * Looks verses up by reference and compares them with their known wording, then sweeps the whole
 * edition for leftover markup and badly paired quotation marks. The sweep judges each verse with
 * marksPair and reopensASpeech, which are themselves tried on short lines further down, together
 * with the functions that drop, add or close marks. The last test reads the word list at two
 * sizes. Nothing is shared between the tests, and each one that needs a Scripture makes its own.
 */
#include "tools/content/scripture/scripture.h"

#include <gmock/gmock.h>

#include <set>

#include "tools/content/scripture/verse_text.h"
#include "tools/content/scripture/word_list.h"

namespace hm::content {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

TEST(Scripture, GivesTheVerseAndNothingElse) {
    // Psalm 3:8 and Psalm 3:2 come without the "Selah" that ends them in the psalm, and a range
    // such as 3:1-2 comes as one line with a single space where the verses meet.
    const std::pair<const char*, const char*> cases[] = {
        {"Genesis 1:1", "In the beginning, God created the heavens and the earth."},
        {"Psalm 23:1", "Yahweh is my shepherd; I shall lack nothing."},
        {"Psalm 119:105", "Your word is a lamp to my feet, and a light for my path."},
        {"Psalm 3:8", "Salvation belongs to Yahweh. May your blessing be on your people."},
        {"Matthew 5:3", "“Blessed are the poor in spirit, for theirs is the Kingdom of Heaven.”"},
        {"John 14:6",
         "Jesus said to him, “I am the way, the truth, and the life. No one comes to the Father, except "
         "through me.”"},
        {"Psalm 3:1-2",
         "Yahweh, how my adversaries have increased! Many are those who rise up against me. Many there are "
         "who say of my soul, “There is no help for him in God.”"},
        {"Revelation 22:21", "The grace of the Lord Jesus Christ be with all the saints. Amen."},
    };
    const Scripture scripture;
    for (const auto& [reference, text] : cases) EXPECT_EQ(scripture.text(reference), text);

    // Each fragment spans a comma or a full stop, so a lost space or a stray piece of text at that
    // point fails. The next two checks look at the very start and the very end of a verse for the
    // same reason.
    EXPECT_THAT(scripture.text("John 3:16"), HasSubstr("only born Son, that"));
    EXPECT_THAT(scripture.text("Genesis 4:1"), HasSubstr("knew Eve his wife. She conceived, and"));
    EXPECT_THAT(scripture.text("Song of Solomon 1:2"), StartsWith("Let him"));
    EXPECT_THAT(scripture.text("Habakkuk 3:19"), testing::EndsWith("high places."));
}

TEST(Scripture, RefusesWhatIsNotThereAndSaysWhereItWasAskedFor) {
    const Scripture scripture;
    const ContentLine line{"path.txt", 12, ""};
    // Psalm 23 has six verses, so 23:7 is missing and 23:6-7 fails as a whole rather than giving
    // half. The others are a chapter, a verse and a book that are not in this edition, a reference
    // without a verse, a range that runs backwards, a number with a leading zero and an empty
    // reference.
    for (const char* reference : {"Psalm 23:7", "Psalm 23:6-7", "Jude 2:1", "Acts 8:37", "Tobit 1:1",
                                  "John 3", "John 3:17-16", "John 3:016", ""}) {
        EXPECT_THAT([&] { scripture.text(reference, line); },
                    ThrowsMessage<ContentError>(StartsWith("path.txt:12: ")))
            << reference;
    }
}

TEST(Scripture, EveryVerseIsClean) {
    const auto verses = Scripture().allVerses();
    // The loop below would pass on an empty list, so the count comes first.
    ASSERT_GT(verses.size(), 31000u);
    // The edition itself nests these two wrongly, so that no edge can mend them.
    const std::set<std::string> misnested = {"Jeremiah 36:29", "Luke 19:46"};
    for (const Verse& verse : verses) {
        for (const char* debris : {"<", ">", "&", "  ", " ,", "\n", "Selah."}) {
            // ASSERT ends the test at the first piece of debris, so a fault that runs through the
            // whole text gives one message instead of thousands.
            ASSERT_THAT(verse.text, testing::Not(HasSubstr(debris))) << verse.reference.toString();
        }
        // Equality works both ways: a verse that stops pairing fails, and so does a listed one
        // that starts to pair, which must then come off the list.
        EXPECT_EQ(marksPair(verse.text), !misnested.contains(verse.reference.toString()))
            << verse.reference.toString() << ": " << verse.text;
        EXPECT_FALSE(reopensASpeech(verse.text)) << verse.reference.toString() << ": " << verse.text;
    }
}

TEST(VerseText, DropsOnlyMarksWithoutAPartner) {
    // An apostrophe and a closing single mark are the same character, so its place decides. In
    // "Don’t" and "Yahweh’s" it stands between letters and in "fathers’ ways" it ends a plural,
    // and none of these may be taken as the partner of an opening mark. A lone bracket is dropped
    // as a lone mark is.
    EXPECT_EQ(dropUnpairedMarks("“He said, ‘Don’t go.’"), "He said, ‘Don’t go.’");
    EXPECT_EQ(dropUnpairedMarks("Go home.’” He said, “Yes.”"), "Go home. He said, “Yes.”");
    EXPECT_EQ(dropUnpairedMarks("‘Keep your fathers’ ways.’)"), "‘Keep your fathers’ ways.’");
    EXPECT_EQ(dropUnpairedMarks("‘It is Yahweh’s."), "It is Yahweh’s.");
    EXPECT_EQ(dropUnpairedMarks("Let ‘Yes’ be ‘Yes’ today."), "Let ‘Yes’ be ‘Yes’ today.");
    EXPECT_EQ(dropUnpairedMarks("‘On eagles’ wings."), "On eagles’ wings.");
}

TEST(VerseText, KeepsAVersesMarksAndPairsThemAtItsEdges) {
    // Here marks are added and not dropped: what was never closed is closed at the end, and what
    // was never opened is opened at the front. Nesting sets the order. "“He said, ‘Don’t go." has
    // two open, so the inner ’ is added before the outer ”. The closers ’”’” need their openers in
    // reverse, “‘“‘.
    const std::pair<const char*, const char*> cases[] = {
        {"He said, “I am the way, the truth, and the life.",
         "He said, “I am the way, the truth, and the life.”"},
        {"No one comes to the Father, except through me.”",
         "“No one comes to the Father, except through me.”"},
        {"“He said, ‘Don’t go.", "“He said, ‘Don’t go.’”"},
        {"go home.’” He said, “Yes.", "“‘go home.’” He said, “Yes.”"},
        {"(‘Keep your fathers’ ways.", "(‘Keep your fathers’ ways.’)"},
        {"Let ‘Yes’ be ‘Yes’. It is Yahweh’s.", "Let ‘Yes’ be ‘Yes’. It is Yahweh’s."},
        {"On eagles’ wings.’", "‘On eagles’ wings.’"},
        // A line has no paragraphs, so what opens a new one of the same speech goes; a speech may still hold
        // a speech.
        {"“‘You shall not steal. “‘You shall not lie.", "“‘You shall not steal. You shall not lie.’”"},
        {"“Go. “Stay. “Rest.”", "“Go. Stay. Rest.”"},
        {"I will gather you.’”’” So they told the king.",
         "“‘“‘I will gather you.’”’” So they told the king."},
    };
    for (const auto& [verse, paired] : cases) {
        EXPECT_EQ(pairMarksAtEdges(verse), paired) << verse;
        EXPECT_TRUE(marksPair(paired)) << paired;
        EXPECT_FALSE(reopensASpeech(paired)) << paired;
    }
    EXPECT_TRUE(reopensASpeech("“‘You shall not steal. “‘You shall not lie.’”"));
    // Equal numbers of marks are not enough. The first line closes the outer speech before the
    // inner one, and the last closes a speech before it opens one and a bracket while a speech is
    // open.
    for (const char* unpaired : {"“He said, ‘Go.”’", "Go.”", "“Go.", "(Go.” “)"}) {
        EXPECT_FALSE(marksPair(unpaired)) << unpaired;
    }
}

TEST(VerseText, TellsAVerseThatGoesOnWithASentenceBegunBefore) {
    // The answer is the word or words that tie the verse to an earlier sentence, or nothing if it
    // can stand alone. An opening mark is skipped, and so is a phrase up to a comma, as in "above
    // all, taking". An ending in "ing" does not suffice, as "nothing" shows, a capital means a
    // sentence of its own, and "for whom" passes where "to whom" does not.
    const std::pair<const char*, const char*> cases[] = {
        {"rejoicing in hope, enduring in troubles", "rejoicing"},
        {"being confident of this very thing", "being"},
        {"while we don’t look at the things which are seen", "while"},
        {"that if you will confess with your mouth", "that"},
        {"“because the foolishness of God is wiser", "because"},
        {"above all, taking up the shield of faith", "taking"},
        {"to whom God was pleased to make known", "to whom"},
        {"in which you once walked", "in which"},
        {"whose hope is in Yahweh", "whose"},
        {"for whom Yahweh loves, he corrects", ""},
        {"for we walk by faith, not by sight.", ""},
        {"“but whoever drinks of the water", ""},
        {"let’s hold fast the confession of our hope", ""},
        {"nothing will be impossible for you.", ""},
        {"as newborn babies, long for the pure milk", ""},
        {"Being therefore justified by faith, we have peace", ""},
    };
    for (const auto& [verse, word] : cases) EXPECT_EQ(dependentOpening(verse), word) << verse;
}

TEST(VerseText, ClosesAVerseCutFromALongerSentence) {
    // The letter raised is the first one after the opening mark, and the full stop takes the place
    // of the semicolon inside the closing mark. A verse that already ends with a question mark is
    // left alone.
    EXPECT_EQ(asSentence("“for we walk by faith;”"), "“For we walk by faith.”");
    EXPECT_EQ(asSentence("Whom shall I fear?"), "Whom shall I fear?");
}

TEST(WordList, GrowsWithSizeAndHoldsOnlyPlainWords) {
    // A larger number lets in rarer words: MYRRH is missing at 20 and present at 50. Words with an
    // apostrophe stay out.
    const auto everyday = readWordList(20);
    EXPECT_TRUE(everyday.contains("LOVE") && everyday.contains("COLOR"));
    EXPECT_FALSE(everyday.contains("MYRRH") || everyday.contains("LOVE'S"));
    EXPECT_TRUE(readWordList(50).contains("MYRRH"));
}

}  // namespace
}  // namespace hm::content
