// The painter's own workings, on a catalogue of two small pictures.
#include <gmock/gmock.h>
#include <unistd.h>

#include "tools/content/painter/pictures/catalogue.h"
#include "tools/content/painter/pictures/publish.h"
#include "tools/content/scripture/content_file.h"

namespace hm::content {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Gives each test a folder with one palette, two lands and a set of two 48 by 48 cards, the hill
// as Small/1 and the lake as Small/2. The folder lasts through a whole test, so a second run()
// finds the pictures and the ledger that the first one left.
class Painter : public testing::Test {
protected:
    Painter() {
        writeTextFile(folder / "palettes.toml",
                      "[day]\nsky = ['#8899ff', '#99aaff', '#aabbff', '#ffffff']\n"
                      "land = ['#88aa88', '#448844', '#114411']\n"
                      "light = '#ffffff'\ncloud = '#ffffff'\nambient = '#ffffff'\nwith = 'sun'");
        writeLands("0.1");
        writeSet("{land = 'lake'}");
    }
    // The folder's name holds the process id and nothing of the test, so without this a later test
    // in the same process would start with the ledger of an earlier one.
    ~Painter() override { fs::remove_all(folder); }

    void writeLands(const std::string& shore) {
        writeTextFile(folder / "lands.toml",
                      "hill = [{shape = 'hills', y = 0.2}]\nlake = [{shape = 'water', y = " + shore + "}]");
    }
    void writeSet(const std::string& second) {
        writeTextFile(folder / "sets/small.toml",
                      "path = 'Small/#'\nuse = 'card'\nsize = [48, 48]\nhorizon = 0.5\npalette = 'day'\n"
                      "pictures = [{land = 'hill'},\n" +
                          second + "]");
    }
    int run(uint64_t version = 1) {
        return publish(readCatalogue(folder), {folder / "out", folder / "ledger", version});
    }

    const fs::path folder = fs::temp_directory_path() / ("hallowmere-painter-" + std::to_string(getpid()));
};

TEST_F(Painter, RepaintsOnlyWhatChangedOrIsMissing) {
    // Both pictures are new, so 2. With nothing changed the next run paints 0. The new shore
    // touches the lake alone, a deleted file brings back the hill alone, and a new version
    // repaints both.
    EXPECT_EQ(run(), 2);
    EXPECT_EQ(run(), 0);
    writeLands("0.3");
    EXPECT_EQ(run(), 1);
    fs::remove(folder / "out/Small/1.jpg");
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(run(2), 2);
}

TEST_F(Painter, TakesAwayTheFilesOfDroppedPicturesAndNothingElse) {
    const auto exists = [this](const std::string& file) { return fs::exists(folder / "out" / file); };
    // Replaces the fixture's set. Use and land stand at the top for the whole set here, so an
    // entry needs no more than a path, and the reward overrides the use.
    const auto writeEntries = [this](const std::string& entries) {
        writeTextFile(folder / "sets/small.toml",
                      "size = [48, 48]\nhorizon = 0.5\npalette = 'day'\nland = 'hill'\nuse = 'card'\n"
                      "pictures = [" +
                          entries + "]");
    };
    // Left open after "levels = ", so that each caller can finish it with its own range and
    // closing brace.
    const std::string reward = "{path = 'Prize/Original', use = 'reward', verse = 'Ruth 1:1', levels = ";
    writeTextFile(folder / "out/Small/mine.jpg", "not painted");
    writeEntries("{path = 'Small/1'}, {path = 'Small/2'}, " + reward + "[1, 9]}");
    run();
    ASSERT_TRUE(exists("Small/2.jpg") && exists("Prize/9.jpg"));

    // A card is dropped, and the reward is cut in four instead of nine.
    writeEntries("{path = 'Small/1'}, " + reward + "[1, 4]}");
    // The new range repaints the reward, while Small/1 is as it was: one painted, though two
    // pictures are listed.
    EXPECT_EQ(run(), 1);
    EXPECT_FALSE(exists("Small/2.jpg") || exists("Prize/5.jpg") || exists("Prize/9.jpg"));
    EXPECT_TRUE(exists("Small/1.jpg") && exists("Prize/4.jpg") && exists("Prize/Thumbnail.jpg"));

    // A card is renamed, and then everything is dropped: no file is left behind, nor a folder it emptied,
    // but a file the painter did not make stays.
    writeEntries("{path = 'Large/1'}, " + reward + "[1, 4]}");
    // A new path counts as a new picture even with the same land, so Large/1 is the one painted
    // and the old file goes.
    EXPECT_EQ(run(), 1);
    EXPECT_TRUE(exists("Large/1.jpg"));
    EXPECT_FALSE(exists("Small/1.jpg"));
    writeEntries("");
    // The result counts pictures painted, not files removed, so a run that does nothing but clear
    // away gives 0.
    EXPECT_EQ(run(), 0);
    EXPECT_FALSE(exists("Large") || exists("Prize"));
    EXPECT_EQ(readTextFile(folder / "out/Small/mine.jpg"), "not painted");
}

TEST_F(Painter, APictureThatStopsSharingLeavesTheOtherAlone) {
    writeSet("{same = 'Small/1'}");
    run();
    const std::string first = readTextFile(folder / "out/Small/1.jpg");
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print the bytes of both pictures on a
    // failure.
    EXPECT_TRUE(readTextFile(folder / "out/Small/2.jpg") == first);
    writeSet("{land = 'lake'}");
    run();
    EXPECT_TRUE(readTextFile(folder / "out/Small/1.jpg") == first);
    EXPECT_FALSE(readTextFile(folder / "out/Small/2.jpg") == first);
}

TEST_F(Painter, SaysWhereAMistakeIs) {
    const std::pair<std::string, std::string> mistakes[] = {
        {"{land = 'moor'}", "small.toml:7: there is no land \"moor\""},
        {"{land = 'lake', miror = true}", "small.toml:7: \"miror\""},
        {"{land = 'lake', with = 'comet'}", "small.toml:7: \"comet\""},
        {"{land = 'lake', horizon = 'low'}", "small.toml:7: \"horizon\""},
        {"{land = }", "small.toml:7"},
        {"{same = 'Small/9'}", "Small/2: \"Small/9\""}};
    for (const auto& [entry, message] : mistakes) {
        writeSet(entry);
        // Five of the mistakes are found by line. The last, a picture to share that does not
        // exist, is named by the picture that asks for it.
        EXPECT_THAT([this] { run(); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

TEST(Excerpt, MakesASentenceOfTheChosenWords) {
    const std::string line = "She said, “walk on, and rest at noon.”";
    // Words count from 1 and both ends are included: "walk" is 3 and "on" is 4. The comma after
    // "on" gives way to a full stop and the first letter is raised. The line has eight words, so
    // asking for the ninth throws, and asking for no words gives the line untouched.
    EXPECT_EQ(excerpt(line, {.firstWord = 3, .lastWord = 4}), "Walk on.");
    EXPECT_EQ(excerpt(line, {.firstWord = 5, .lastWord = 6}), "And rest.");
    EXPECT_EQ(excerpt(line, {}), line);
    EXPECT_THROW(excerpt(line, {.firstWord = 5, .lastWord = 9}), ContentError);
}

}  // namespace
}  // namespace hm::content
