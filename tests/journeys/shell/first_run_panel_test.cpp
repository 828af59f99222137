#include <gmock/gmock.h>

#include "platform/core/strings.h"
#include "platform/render/text_layout.h"
#include "shell/folder_name.h"

namespace hm::test {
namespace {

// The break points of a folder as "|", on lines that hold twelve characters.
std::string breaksOf(std::string_view folder) {
    const auto fits = [](std::string_view piece) { return characterCount(piece) <= 12; };
    return replaceAll(breakableFolder(folder, fits), kBreakHereUtf8, "|");
}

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
    deep += "/hallowmere/data";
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

}  // namespace
}  // namespace hm::test
