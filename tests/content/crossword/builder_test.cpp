/*
 * Tests the builders of the crossword content on short lists written into the tests. linesOf()
 * turns such a text into numbered lines, as if read from "list.txt", and the builders either
 * return their result or throw a ContentError. Most cases check the message, which should lead an
 * editor to the faulty line. The level tests share kVocabulary, where the lists that hold a word
 * decide which rule it meets.
 */
#include <gmock/gmock.h>

#include "platform/core/strings.h"
#include "tools/content/crossword/board_check.h"
#include "tools/content/crossword/level_list.h"
#include "tools/content/crossword/picture_file.h"

namespace hm::content {
namespace {

using testing::HasSubstr;
using testing::Optional;
using testing::ThrowsMessage;

std::vector<ContentLine> linesOf(std::string_view text) {
    std::vector<ContentLine> lines;
    // The size is read before the line is added, so the first line gets number 1. Empty lines
    // count too.
    for (const std::string& line : split(text, '\n'))
        lines.push_back({"list.txt", static_cast<int>(lines.size()) + 1, line});
    return lines;
}

const std::string kRude = {'A', 'R', 'S', 'E'};

// Words are missing from lists on purpose. TSAR is familiar and accepted but not in scripture, so
// as a wheel it fails on that rule alone. TAR is withheld without being familiar, and the expected
// message shows that blocking is reported first.
const Vocabulary kVocabulary = {
    .familiar = {"STAR", "RATS", "ART", "RAT", "TART", "SAT", "TSAR", "PRAISE", "AIR", kRude},
    .accepted = {"STAR", "RATS", "ART", "AT", "TART", "TSAR", "PAIRS", kRude, kRude + "S", "TAR", "TARS"},
    .scripture = {"STAR", "RATS", "ART", "PRAISE"},
    .withheld = {"TAR"}};

TEST(CrosswordLevels, EveryOtherDecentWordOfTheWheelIsABonus) {
    // From the wheel STAR the accepted words leave only rats and tsar: STAR and ART are answers,
    // AT is too short, TART needs a second T, and TAR and its plural are withheld.
    const auto levels = buildLevels(linesOf("STAR:  ART"), kVocabulary);
    EXPECT_THAT(levels, testing::ElementsAre(crossword::GameLevel{"STAR", "STAR|ART", "rats|tsar"}));

    // PAIRS is left alone here because the blocked word, though accepted and spelled from PRAISE,
    // must not turn up as a bonus.
    EXPECT_EQ(buildLevels(linesOf("PRAISE: AIR"), kVocabulary).at(0).validWords, "pairs");
}

// Each input breaks one rule at a time as far as it can, since the first fault found ends the
// build. In the two-line cases the first line is valid, so the number 2 proves that the second was
// blamed.
TEST(CrosswordLevels, MistakesNameTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"STAR ART", "list.txt:1: expected"},
        {"STAR:", "list.txt:1: a level has 2"},
        {"STAR: AT", "list.txt:1: \"AT\" is too short"},
        {"STAR: TAS", "list.txt:1: TAS is not a familiar word"},
        {"STAR: TART", "list.txt:1: TART cannot be spelled from STAR"},
        {"STAR: ART ART", "list.txt:1: ART is listed twice"},
        {"PRAISE: " + kRude, "is a blocked word"},
        {"STAR: TAR", "list.txt:1: TAR is a blocked word"},
        {"TSAR: ART", "list.txt:1: TSAR does not occur in scripture"},
        {"STAR: ART\nRATS: SAT", "list.txt:2: RATS has the same letters as STAR"},
        {"STAR: ART\nART: RAT", "list.txt:2: ART is shorter"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { buildLevels(linesOf(mistake.first), kVocabulary); },
                    ThrowsMessage<ContentError>(HasSubstr(mistake.second)));
    }
}

TEST(CrosswordWithheldWords, WithholdEveryFormOnTheLineAndRefuseWhatIsNoWord) {
    // Mixed case goes in and capitals are asked for. DOPES and METHS are not on the list, so their
    // refusal shows that plurals are covered.
    const Vocabulary withheld{.withheld = readWithheldWords(linesOf("dope Doper\nmeth"))};
    for (const char* word : {"DOPE", "DOPES", "DOPER", "METHS"}) EXPECT_TRUE(withheld.refuses(word)) << word;
    // Sharing its first letters with a withheld word must not be enough to refuse a word.
    EXPECT_FALSE(withheld.refuses("DOPA"));

    EXPECT_THAT([] { readWithheldWords(linesOf("meth\nho's")); },
                ThrowsMessage<ContentError>(HasSubstr("list.txt:2: \"ho's\" is not a word")));
}

TEST(CrosswordBoards, MustBeWholeDistinctAndSmall) {
    // SUN has no letter in common with GRACE, so it cannot cross it.
    EXPECT_THAT(boardFault({"GRACE", "SUN"}), Optional(HasSubstr("SUN finds no place")));
    // XYZWQ has to wait for UGX, and by then ZWQ lies in its way.
    EXPECT_THAT(boardFault({"ABCDEFG", "JKLMNOP", "XYZWQ", "EHIJ", "QRP", "ZWQ", "UGX"}),
                Optional(HasSubstr("XYZWQ overlaps ZWQ")));
    // WILDERNESS lies 10 wide, and WIN across it makes the board 3 high, which is refused for its
    // size.
    EXPECT_THAT(boardFault({"WILDERNESS", "WIN"}), Optional(HasSubstr("10 by 3")));
}

TEST(CrosswordPictures, MistakesNameTheirLine) {
    // A line is a picture, a space parts its levels, and a plus joins parts revealed together. In
    // the first case picture 1 is right with two levels, while picture 2 has three. "1+2 3" never
    // reveals part 4.
    const std::pair<std::string, std::string> cases[] = {
        {"1+2 3+4\n1 2 3+4", "list.txt:2: picture 2 takes 2 levels"},
        {"1+2 3+5", "list.txt:1: \"5\" is not a part"},
        {"1+2 2+3+4", "list.txt:1: part 2 is revealed twice"},
        {"1+2 3", "list.txt:1: only 3 of 4"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { buildPictureFile(linesOf(mistake.first)); },
                    ThrowsMessage<ContentError>(HasSubstr(mistake.second)));
    }
}

}  // namespace
}  // namespace hm::content
