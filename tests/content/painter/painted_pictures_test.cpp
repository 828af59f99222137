// Measures the files that the build painted, as the game will load them.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/core/strings.h"
#include "tools/content/painter/drawing/image_file.h"
#include "tools/content/scripture/content_file.h"

namespace hm::content {
namespace {

const std::filesystem::path kAssets = ASSETS_DIR;
constexpr double kReadable = 4.5;

Canvas load(const std::string& path) {
    return loadImage(kAssets / (path + ".jpg"));
}

// Fits the whole picture into the given size without keeping its proportions, which is enough for
// comparing colours.
Canvas shrunk(const Canvas& picture, int width, int height) {
    Canvas small(width, height);
    small.draw(picture, small.bounds());
    return small;
}

// Judged in patches about as broad as a letter's stem is long, so that a star does not count.
double worstContrast(const std::string& path, Colour text, double shareOfHeight) {
    // The worst single patch decides. Rows are taken from the top: a share of 0.48 gives 61.44 of
    // 128, so rows 0 to 61 are judged.
    const Canvas patches = shrunk(load(path), 72, 128);
    // Starts at the highest ratio there is, that of black on white, so the first patch can only
    // lower it.
    double worst = 21;
    for (int y = 0; y < shareOfHeight * patches.height(); ++y)
        for (const uint32_t pixel : patches.row(y)) worst = std::min(worst, contrast(unpack(pixel), text));
    return worst;
}

// The mean distance between the colours of two pictures of one size.
double difference(const Canvas& one, const Canvas& other) {
    // Walks over the size of the first picture and reads the second at the same places, so both
    // must have the same size and neither may be empty.
    double sum = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            sum += glm::distance(unpack(one.row(y)[x]), unpack(other.row(y)[x]));
    return sum / (one.width() * one.height());
}

TEST(PaintedPictures, VersesAreReadableInTheirBackgroundsColour) {
    constexpr double kTextArea = 0.48;
    // A check of contrast() itself against a known grey. If it were off, none of the results below
    // would mean anything, so the test stops here.
    ASSERT_NEAR(contrast(parseColour("#767676"), kWhite), 4.54, 0.01) << "the measure itself is wrong";
    // The text colour goes by the picture's number, not by its brightness: white up to 12, black
    // from 13. A picture repainted from dark to light fails unless this split is changed with it.
    for (int n = 1; n <= 19; ++n)
        EXPECT_GE(worstContrast(fmt::format("Verse/Bg_{}", n), n < 13 ? kWhite : kBlack, kTextArea),
                  kReadable)
            << n;
    // In this set the bright pictures are 6 to 9, which are measured against black.
    for (int n = 1; n <= 20; ++n)
        EXPECT_GE(worstContrast(fmt::format("BG/Bg_{}", n), n >= 6 && n <= 9 ? kBlack : kWhite, kTextArea),
                  kReadable)
            << n;
    for (int n = 1; n <= 10; ++n)
        EXPECT_GE(worstContrast(fmt::format("AllBG/{}", n), kWhite, 0.42), kReadable) << n;
}

TEST(PaintedPictures, HeadingsAreReadableInTheToneListedForEachBackground) {
    const auto lines = readContentLines(kAssets / "Pictures/tones.txt");
    // An empty list would let the loop pass without measuring anything.
    ASSERT_FALSE(lines.empty());
    for (const ContentLine& line : lines) {
        // A line holds a path, a tab and a tone. "dark" describes the background and so gets the
        // light text; any other tone gets the dark one. Without the tab, at(1) throws.
        const auto fields = split(line.text, '\t');
        const Colour text = parseColour(fields.at(1) == "dark" ? "#fbf6ea" : "#23283f");
        EXPECT_GE(worstContrast(fields[0], text, 0.22), kReadable) << line.text;
    }
}

TEST(PaintedPictures, EverySetIsCompleteAndRepeatsNothing) {
    const std::pair<std::string, int> sets[] = {{"Verse/Bg_#", 19},
                                                {"BG/Bg_#", 20},
                                                {"Premium_Images/Bg_#", 50},
                                                {"WordSearch/Bg_#", 12},
                                                {"AllBG/#", 10},
                                                {"AllVerseBG/#", 25},
                                                {"Categories/Cat_#", 38},
                                                {"PuzzleImages/image_#/Thumbnail", 44}};
    // Compares each picture with all those before it in its set, which for 50 pictures makes 1225
    // pairs. Reduced to 32 by 32 they keep just their broad colours, so two that differ in small
    // details still count as a repeat.
    for (const auto& [pattern, count] : sets) {
        std::vector<Canvas> seen;
        for (int n = 1; n <= count; ++n) {
            Canvas picture = shrunk(load(replaceAll(pattern, "#", std::to_string(n))), 32, 32);
            for (size_t earlier = 0; earlier < seen.size(); ++earlier)
                EXPECT_GT(difference(picture, seen[earlier]), 0.1)
                    << pattern << ": " << n << " and " << earlier + 1;
            // Added after the comparison, so that a picture is not measured against itself.
            seen.push_back(std::move(picture));
        }
    }
}

TEST(PaintedPictures, RewardPartsFitTogetherRowByRow) {
    for (int n = 1; n <= 44; ++n) {
        // The number of parts in a row, which also fixes how many are loaded: 4 for the pictures
        // named here and 9 for the others.
        const int across = n <= 7 || n == 23 || n == 24 ? 2 : 3;
        const std::string folder = fmt::format("PuzzleImages/image_{}/", n);
        const Canvas whole = load(folder + "Original");
        Canvas joined(whole.width(), whole.height());
        const double side = whole.width() / across;
        // Parts are numbered from 1 in files and from 0 here. With three in a row, part 5 goes to
        // column 2 of row 1 and is read from file 6. The side comes from the width alone, so the
        // picture has to be square.
        for (int part = 0; part < across * across; ++part)
            joined.draw(load(folder + std::to_string(part + 1)),
                        {part % across * side, part / across * side, side, side});
        // Compared at a small size so that faint seams and the noise of JPEG files even out, while
        // a part in the wrong place still shows.
        EXPECT_LT(difference(shrunk(joined, 90, 90), shrunk(whole, 90, 90)), 0.01) << n;
    }
}

}  // namespace
}  // namespace hm::content
