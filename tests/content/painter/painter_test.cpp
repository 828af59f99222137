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
    EXPECT_EQ(run(), 2);
    EXPECT_EQ(run(), 0);
    writeLands("0.3");
    EXPECT_EQ(run(), 1);
    fs::remove(folder / "out/Small/1.jpg");
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(run(2), 2);
}

TEST_F(Painter, APictureThatStopsSharingLeavesTheOtherAlone) {
    writeSet("{same = 'Small/1'}");
    run();
    const std::string first = readTextFile(folder / "out/Small/1.jpg");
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
        EXPECT_THAT([this] { run(); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

TEST(Excerpt, MakesASentenceOfTheChosenWords) {
    const std::string line = "She said, “walk on, and rest at noon.”";
    EXPECT_EQ(excerpt(line, {.firstWord = 3, .lastWord = 4}), "Walk on.");
    EXPECT_EQ(excerpt(line, {.firstWord = 5, .lastWord = 6}), "And rest.");
    EXPECT_EQ(excerpt(line, {}), line);
    EXPECT_THROW(excerpt(line, {.firstWord = 5, .lastWord = 9}), ContentError);
}

}  // namespace
}  // namespace hm::content
