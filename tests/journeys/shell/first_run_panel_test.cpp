/*
 * Checks how a data folder's name is broken and shortened, then that the first-run panel holds
 * such names without spoiling its layout. The first tests call the text functions directly with
 * fixed cases. The last one builds real folders of a given length, opens the panel over them on
 * two screen sizes, measures its parts and finally plays on into the game.
 */
#include <gmock/gmock.h>

#include "platform/core/strings.h"
#include "platform/render/text_layout.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "shell/folder_name.h"
#include "tests/journeys/journey.h"
#include "tests/support/temp_folder.h"

namespace hm::test {
namespace {

// The break points of a folder as "|", on lines that hold twelve characters.
std::string breaksOf(std::string_view folder) {
    // The limit counts characters and not bytes, so a letter such as "ü" takes one place of the
    // twelve.
    const auto fits = [](std::string_view piece) { return characterCount(piece) <= 12; };
    return replaceAll(breakableFolder(folder, fits), kBreakHereUtf8, "|");
}

// The cases go from the mildest break to the harshest. A run of letters is cut only when it has no
// better place, and then at every twelfth character.
TEST(FolderNames, BreakAfterASlashThenBetweenWordsAndOnlyThenInsideARun) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"/home/Word_Games", "/|home/|Word_Games"},  // a name that fits a line is kept whole
        {"~/Word_Games_folder/x", "~/|Word_|Games_|folder/|x"},
        {"settings_folder", "settings_|folder"},
        {"my-game.data-folder", "my-|game.|data-|folder"},
        {"camelCaseName/", "camel|Case|Name/"},
        {"/abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuv",
         "/|abcdefghijkl|mnopqrstuvwx|yzabcdefghij|klmnopqrstuv"},
        {"AN_UPPER_CASE_NAME", "AN_|UPPER_|CASE_|NAME"},
        {"übergroßeOrdnerNamen", "übergroße|Ordner|Namen"},
    };
    for (const auto& [folder, breaks] : cases) EXPECT_EQ(breaksOf(folder), breaks) << folder;
}

TEST(FolderNames, AFolderTooLongGivesWayInTheMiddleKeepingItsStartAndItsLastFolders) {
    std::string deep = "~/games";
    while (deep.size() < 700) deep += "/a-folder-within-a-folder";
    // The loop stops once 700 characters are reached, so the ending added here is what must
    // survive the shortening.
    deep += "/hallowmere/data";
    // The first folder has exactly 38 characters and a limit of 38, so it stays whole. When a
    // single name is too long, its tail is kept: with a limit of 16, "/tmp/" takes 5 places, the
    // ellipsis 1 and the last letters 10.
    const std::tuple<std::string, int, std::string> cases[] = {
        {"~/.var/app/org.example.Hallowmere/data", 38, "~/.var/app/org.example.Hallowmere/data"},
        {"~/.var/app/org.example.Hallowmere/data/hallowmere", 30, "~/.var/…/data/hallowmere"},
        {deep, 60, "~/games/…/a-folder-within-a-folder/hallowmere/data"},
        {"/tmp/" + std::string(715, 'x') + "/save", 31, "/tmp/…xxxxxxxxxxxxxxxxxxxx/save"},
        {"/tmp/" + std::string(715, 'x'), 16, "/tmp/…xxxxxxxxxx"},
    };
    for (const auto& [folder, characters, shortened] : cases) {
        EXPECT_EQ(shortenedFolder(folder, characters), shortened) << characters;
        EXPECT_LE(characterCount(shortened), characters);
    }
}

// A folder that a player might choose, `length` characters from the root.
std::filesystem::path folderOfLength(const std::filesystem::path& home, size_t length) {
    const std::string_view names[] = {"Hallowmere_Bible_Word_Games", "settings-folder",
                                      "savedProgressOfPlay"};
    // Each round adds a slash and as much of the next name as still fits: at 100 characters of
    // 110, the name is cut to 9. The loop ends when only one place is left, since a slash alone
    // would name no folder, so the caller checks the length it got.
    std::string folder = home.string();
    for (size_t i = 0; folder.size() + 1 < length; ++i)
        folder += '/' + std::string(names[i % 3]).substr(0, length - folder.size() - 1);
    return folder;
}

TEST(FirstRunPanel, StaysWholeAboveTheBannerAtItsOwnSizeAndAcceptStartsTheGameForAnyFolder) {
    for (const Screen screen : {Screen{540, 960}, Screen{540, 1080}}) {
        for (const size_t length : {110, 720}) {
            SCOPED_TRACE(
                fmt::format("{}x{}, a folder of {} characters", screen.width, screen.height, length));
            const TempFolder home;
            const auto folder = folderOfLength(home.path(), length);
            ASSERT_EQ(folder.string().size(), length);
            Journey game(
                {.dataFolder = folder, .config = {.hosts = {.site = "https://site.test"}}, .screen = screen});
            game.await("the first-run panel", [] { return isShown("PrivacyAccept"); });
            game.wait(1);

            // Heights grow downwards here, so the top of the strip is the lowest point that a part
            // of the panel may reach.
            const float bannerTop = screenBounds(object("AdStrip")).min.y;
            int parts = 0;
            for (Node* node : world().activeNodes()) {
                if (!node->path().starts_with("Canvas/PrivacyPanel/Panel/")) continue;
                if (const Text* text = node->get<Text>(); text && text->style.wraps) {
                    // A text that needs more height than its box would be shrunk to fit. Half a
                    // unit is allowed for rounding.
                    EXPECT_LE(text->preferredHeight(), node->size().y + 0.5f) << node->path() << " is shrunk";
                }
                // Texts at any depth are measured, but only the panel's direct children are
                // counted and held to the screen and the strip.
                if (node->parent()->name != "Panel") continue;
                const Rect bounds = screenBounds(*node);
                EXPECT_GE(bounds.min.y, 0) << node->path();
                EXPECT_LE(bounds.max.y, bannerTop) << node->path();
                ++parts;
            }
            EXPECT_EQ(parts, 8);  // the title, its message, three facts, the links, the toggle and Accept
            EXPECT_THAT(clippedTexts(), testing::IsEmpty());

            // These taps go to points on the screen, so the toggle and the button must really be
            // reachable where they are drawn.
            game.tap(centreOf("PrivacyToggle"));
            game.tap(centreOf("PrivacyAccept"));
            game.tap("PlayButton");
            EXPECT_NO_THROW(game.waitForScene("GameSelection"));
        }
    }
}

}  // namespace
}  // namespace hm::test
