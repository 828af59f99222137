/*
 * Checks which words of a verse changeWordColor wraps in tags, and what it does to text that is
 * already marked.
 */
#include "wordsearch/rules/verse_marking.h"

#include <gtest/gtest.h>

namespace hm::wordsearch {
namespace {

std::string hide(std::string_view verse, std::string_view word) {
    return changeWordColor(verse, word, "blue", true);
}

TEST(VerseMarking, MarksWholeWordsAsTheVerseWritesThem) {
    // "stone" and "ones" only contain the word. Both "One"s are marked, while the later "one"
    // stays plain.
    EXPECT_EQ(hide("A stone; ones. One, “One”, one", "ONE"),
              "A stone; ones. <color=blue><u>One</u></color>, “<color=blue><u>One</u></color>”, one");
    EXPECT_EQ(hide("God’s", "GOD"), "<color=blue><u>God</u></color>’s");
    // An apostrophe ends the word in "God’s" but not in "won’t".
    EXPECT_EQ(hide("It won’t", "WON"), "It won’t");
}

TEST(VerseMarking, LeavesItsOwnTagsAlone) {
    // COLOR comes last, when the text already holds color tags that the search must pass over.
    EXPECT_EQ(
        hide(hide(hide("sky color blue", "SKY"), "BLUE"), "COLOR"),
        "<color=blue><u>sky</u></color> <color=blue><u>color</u></color> <color=blue><u>blue</u></color>");
}

TEST(VerseMarking, AFoundWordLosesItsUnderlineAndNothingElse) {
    // "lights" begins with the word sought and must keep its marks.
    EXPECT_EQ(changeWordColor(hide(hide("lights light", "LIGHTS"), "LIGHT"), "LIGHT", "black", false),
              "<color=blue><u>lights</u></color> <color=blue><color=black>light</color></u></color>");
    EXPECT_EQ(changeWordColor("the light", "LIGHT", "black", false), "the <color=black>light</color>");
}

}  // namespace
}  // namespace hm::wordsearch
