// Measures the files that the game will play, as a decoder gives them back.
#include <gtest/gtest.h>

#include <span>

#include "tools/content/sound/sound_file.h"

namespace hm::content {
namespace {

using Frames = std::span<const glm::vec2>;

const std::filesystem::path kAssets = ASSETS_DIR;

// The largest swing on either side, left or right, whatever its sign. Without frames it is 0.
float peak(Frames frames) {
    float most = 0;
    for (const auto& frame : frames) most = std::max({most, std::abs(frame.x), std::abs(frame.y)});
    return most;
}

// Decibels below full scale of each stretch of that length, a quarter of a stretch apart.
std::vector<double> loudnesses(Frames frames, double seconds) {
    // The stretch must be at least four frames long, or a quarter of it rounds down to 0 and the
    // loop never moves on. A clip shorter than one stretch gives an empty list.
    const size_t window = framesIn(seconds);
    std::vector<double> decibels;
    for (size_t start = 0; start + window <= frames.size(); start += window / 4) {
        double energy = 0;
        // The dot product adds the squares of both channels, which is why the sum is halved below.
        // A steady 0.1 on both gives 0.02 a frame, 0.01 after halving, and so -20 decibels. Pure
        // silence gives minus infinity.
        for (const auto& frame : frames.subspan(start, window)) energy += glm::dot(frame, frame);
        decibels.push_back(10 * std::log10(energy / 2 / static_cast<double>(window)));
    }
    return decibels;
}

// How sharply the wave turns at each frame. Soft tones turn gently, so a click stands out.
Audio bends(Frames frames) {
    // Each value needs two frames before it, so the result is two shorter than the clip. A steady
    // slope such as 0, 1, 2 gives 0, while a sudden step such as 0, 0, 1 gives 1.
    Audio result;
    for (size_t i = 2; i < frames.size(); ++i)
        result.push_back(frames[i] - 2.f * frames[i - 1] + frames[i - 2]);
    return result;
}

// A clip that is missing is silence, so the game would never say so itself.
TEST(BuiltSound, EveryEffectTheGamePlaysIsBuilt) {
    const char* const played[] = {"back button",       "home back setting",
                                  "play button",       "level selection click",
                                  "words click sound", "Picksound",
                                  "Pmrightsound",      "right",
                                  "right answer",      "Pmwrongsound",
                                  "wrong answer",      "locked level sound",
                                  "hint sound",        "ImagePieceAppear1",
                                  "imageJoined",       "screenshot sound",
                                  "feedback sound",    "quest and daily reward sound",
                                  "level complete",    "victory screen sound"};
    for (const std::string name : played)
        EXPECT_TRUE(std::filesystem::is_regular_file(kAssets / "Sounds" / (name + ".wav"))) << name;
}

TEST(BuiltSound, EffectsAreEvenlyLoudPromptAndCleanAtTheEdges) {
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(kAssets / "Sounds")) {
        SCOPED_TRACE(file.path());
        ++count;
        const Audio audio = readSoundFile(file.path());
        const Frames frames = audio;
        // Below this length loudnesses() may return nothing, and the maximum of an empty list is
        // undefined, so the test must stop here.
        ASSERT_GT(frames.size(), framesIn(0.1));

        // The loudest tenth of a second is measured, not the average, so a long fading tail does
        // not count against an effect.
        EXPECT_NEAR(std::ranges::max(loudnesses(frames, 0.1)), -22, 3);
        // Two waves that each stay under 0.5 add up to less than 1, which is full scale.
        EXPECT_LT(peak(frames), 0.5) << "two at once would clip";
        EXPECT_GT(peak(frames.first(framesIn(0.02))), 0.01) << "it lags behind the tap";
        // The wave must be heard within 20 milliseconds but may not start with a jump, so its
        // first three frames are held near 0, and its last 5 milliseconds likewise.
        EXPECT_LT(peak(frames.first(3)), 0.002);
        EXPECT_LT(peak(frames.last(framesIn(0.005))), 0.001);
    }
    // An empty folder would pass the loop without a single check.
    EXPECT_GT(count, 0);
}

TEST(BuiltSound, MusicIsLongEvenAndLoopsWithoutASeam) {
    for (const std::string name : {"Shell_1", "Shell_2", "Shell_3", "WordSearch", "Sentence"}) {
        SCOPED_TRACE(name);
        const Audio audio = readSoundFile(kAssets / "Music" / (name + ".ogg"));
        ASSERT_GE(audio.size(), framesIn(60));
        EXPECT_LT(peak(audio), 0.5) << "an effect over it would clip";
        for (double decibels : loudnesses(audio, 4)) EXPECT_NEAR(decibels, -28, 5);

        const size_t side = framesIn(0.1);
        // Puts the last tenth of a second in front of the first one, as a player does when it
        // loops.
        Audio seam(audio.end() - side, audio.end());
        seam.insert(seam.end(), audio.begin(), audio.begin() + side);
        const Audio turns = bends(seam);
        // Bend i is made from frames i, i + 1 and i + 2, so just two bends mix both sides of the
        // join. If side were 4, they would be bend 2 from frames 2, 3, 4 and bend 3 from frames 3,
        // 4, 5, where frame 4 is the first of the clip's start.
        const float atSeam = peak(Frames(turns).subspan(side - 2, 2));
        EXPECT_LT(atSeam, fromDecibels(-50)) << "a click at the loop point";
        EXPECT_GT(std::ranges::min(loudnesses(seam, 0.02)), -50) << "a gap at the loop point";
    }
}

}  // namespace
}  // namespace hm::content
