// Builds the word search's level file from the chosen references and words.
#include <fmt/format.h>

#include "tools/content/wordsearch/level_xml.h"
#include "wordsearch/rules/progress.h"

using namespace hm::content;
using hm::wordsearch::kLevelCount;

// The list is read and checked in full before anything is written, so a refused list leaves an
// existing level file as it was.
int main(int argc, char** argv) try {
    if (argc != 3) throw ContentError("usage: build-wordsearch-levels <levels.txt> <Levels.xml>");
    const auto levels = readWordSearchLevels(readContentLines(argv[1]), Scripture());
    // The number comes from the game's own rules, so a list of another length stops here.
    if (levels.size() != kLevelCount)
        throw ContentError(
            fmt::format("{}: has {} levels instead of {}", argv[1], levels.size(), kLevelCount));
    writeTextFile(argv[2], toLevelXml(levels));
    return 0;
} catch (const ContentError& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
