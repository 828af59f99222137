// Builds the crossword's level records and picture file:
//
//     hallowmere-crossword content/crossword ASSETS
//
// With --boards in place of the assets folder it prints every level instead, for whoever edits the list.
#include <fmt/format.h>

#include "crossword/rules/constants.h"
#include "crossword/rules/picture_record.h"
#include "platform/core/strings.h"
#include "tools/content/crossword/board_check.h"
#include "tools/content/crossword/level_list.h"
#include "tools/content/crossword/picture_file.h"

namespace hm::content {
namespace {

using crossword::GameLevel;
using std::filesystem::path;

std::vector<ContentLine> readExactly(int count, const path& file) {
    auto lines = readContentLines(file);
    if (std::ssize(lines) != count) {
        throw ContentError(fmt::format("{}:{}: the file has {} entries and needs {}", file.string(),
                                       lines.empty() ? 1 : lines.back().number, lines.size(), count));
    }
    return lines;
}

void printBoards(const std::vector<GameLevel>& levels) {
    int number = 0;
    for (const GameLevel& level : levels) {
        fmt::print("Level {}: {}\n{}\nBonus: {}\n\n", ++number, join(level.answerList(), " "),
                   join(drawBoard(level.answerList()), "\n"), join(level.validWordList(), " "));
    }
}

// Both lists are read and checked before the first write, so a mistake in either stops the run
// with no asset changed.
void build(const path& content, const path& assets) {
    const auto levels = buildLevels(readExactly(crossword::Const::TOTAL_LEVEL, content / "levels.txt"),
                                    readVocabulary(content / "withheld_words.txt"));
    // Built ahead of the test for --boards, so printing the boards also checks pictures.txt.
    const auto pictureFile =
        buildPictureFile(readExactly(crossword::kPictureCount, content / "pictures.txt"));
    if (assets == "--boards") return printBoards(levels);

    // Levels count from 0 here and in levelPath, but printBoards counts from 1: the level at index
    // 0 is printed as "Level 1".
    for (int level = 0; level < std::ssize(levels); ++level) {
        writeTextFile(assets / (crossword::levelPath(level) + ".json"), writeGameLevel(levels[level]));
    }
    writeTextFile(assets / fmt::format("{}.xml", crossword::kPictureFilePath), pictureFile);
}

}  // namespace
}  // namespace hm::content

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "Usage: hallowmere-crossword CONTENT_FOLDER (ASSETS_FOLDER | --boards)\n");
        return 2;
    }
    // Content mistakes give a one-line message and exit code 1, wrong usage gives 2. Other
    // exceptions are not caught here.
    try {
        hm::content::build(argv[1], argv[2]);
    } catch (const hm::content::ContentError& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
