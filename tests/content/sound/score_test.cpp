/*
 * Reads small scores from strings and checks when the notes sound, how high and for how long, and
 * then that a faulty score is refused with the name of the file and the line.
 */
#include "tools/content/sound/score.h"

#include <gmock/gmock.h>

#include <sstream>

namespace hm::content {
namespace {

Score read(const std::string& text) {
    std::istringstream stream(text);
    return readScore(stream, "tune.score");
}

TEST(Score, PlacesNotesInTimeAndPitch) {
    const Score score = read("tempo 120\nloop 2\nphrase bar A4:2 -:1 C4+A5 |\nvoice bell pedal\n$bar*2");

    // At tempo 120 a beat lasts half a second, so a bar of four beats lasts 2 and the loop of two
    // bars lasts 4.
    EXPECT_DOUBLE_EQ(score.loopSeconds, 4);
    // A rest makes no note and a chord makes one for each pitch, so the bar has three and its
    // repeat makes six. Note 3 is the A4 that opens the second bar. Note 5 is the A5 on that bar's
    // last beat, at 2 + 3 * 0.5 = 3.5 seconds.
    ASSERT_EQ(score.notes.size(), 6u);
    EXPECT_NEAR(score.notes[3].frequency, 440, 0.01);
    EXPECT_DOUBLE_EQ(score.notes[3].held, 2) << "the pedal holds it to the end of its bar";
    EXPECT_NEAR(score.notes[5].frequency, 880, 0.01);
    EXPECT_DOUBLE_EQ(score.notes[5].start, 3.5);
}

TEST(Score, MistakeNamesItsFileAndLine) {
    const std::pair<std::string, std::string> mistakes[] = {
        {"# slow\ntempo slow", "tune.score:2: \"slow\" is not a number"},
        {"voice kazoo", "tune.score:1: there is no instrument \"kazoo\""},
        {"voice harp\n\nC4 H4", "tune.score:3: \"H4\" is not a note"},
        {"voice harp\nC4:3 |", "tune.score:2: a bar has 3 beats instead of 4"},
        {"phrase round C4 $round", "tune.score:1: there is no phrase \"round\""},
        {"loop 2\nvoice harp\nC4:4 |\nvoice bell\nC4:8", "tune.score:2: this voice has 1 bars"},
        {"voice harp\n-:4", "tune.score:2: the score has no notes"},
    };
    for (const auto& mistake : mistakes) {
        EXPECT_THAT([&] { read(mistake.first); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(mistake.second)));
    }
}

}  // namespace
}  // namespace hm::content
