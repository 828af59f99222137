/*
 * Turns lines of part numbers into the XML that tells the game which parts of a picture each level
 * shows. Each line is first checked and split into one group of parts per level, then written as
 * one element per group. Level numbers run on from picture to picture, while the parts already
 * visible start afresh with each line.
 */
#include "tools/content/crossword/picture_file.h"

#include <set>

#include "crossword/rules/picture_record.h"
#include "platform/core/strings.h"

namespace hm::content {
namespace {

using Parts = std::vector<int>;

// The parts that each level of the picture reveals.
std::vector<Parts> readReveals(const ContentLine& line, int picture) {
    const int partCount = crossword::partsOfPicture(picture);
    auto groups = split(line.text, ' ');
    // Repeated spaces leave empty groups, which would otherwise count as levels.
    std::erase(groups, "");
    if (std::ssize(groups) != crossword::levelsOfPicture(picture)) {
        line.fail(fmt::format("picture {} takes {} levels", picture, crossword::levelsOfPicture(picture)));
    }

    std::vector<Parts> reveals;
    std::set<int> seen;
    for (const std::string& group : groups) {
        Parts& parts = reveals.emplace_back();
        for (const std::string& entry : split(group, '+')) {
            // Text that is no number becomes 0, which the range check below refuses.
            const int part = parseInt(entry).value_or(0);
            if (part < 1 || part > partCount)
                line.fail(fmt::format("\"{}\" is not a part from 1 to {}", entry, partCount));
            if (!seen.insert(part).second) line.fail(fmt::format("part {} is revealed twice", part));
            parts.push_back(part);
        }
    }
    // Every part seen is in range and counted once, so an equal count means that none is missing.
    if (std::ssize(seen) != partCount)
        line.fail(fmt::format("only {} of {} parts are revealed", seen.size(), partCount));
    return reveals;
}

}  // namespace

std::string buildPictureFile(std::span<const ContentLine> lines) {
    std::string elements;
    int picture = 0;
    int level = 0;
    for (const ContentLine& line : lines) {
        if (++picture > crossword::kPictureCount) line.fail("there is no picture left for this line");
        Parts visible;
        for (const Parts& parts : readReveals(line, picture)) {
            // The final image numbers are compared with the running level, not with the level's
            // place inside its picture.
            const bool completes = ++level == crossword::kFinalImageNo[picture - 1];
            // With three parts over two levels, "1+2 3" for picture 1 gives "1_?_1$2_More" and
            // then "1_1$2_3_Final".
            elements +=
                fmt::format("      <Level_{} PuzzlePart=\"{}_{}_{}_{}\" TotalBlocks=\"{}\"/>\n", level,
                            picture, visible.empty() ? "?" : join(visible, "$"), join(parts, "$"),
                            completes ? "Final" : "More", crossword::partsOfPicture(picture));
            visible.insert(visible.end(), parts.begin(), parts.end());
        }
    }
    return "<LoadData>\n  <Cat_1>\n    <DATA>\n" + elements + "    </DATA>\n  </Cat_1>\n</LoadData>\n";
}

}  // namespace hm::content
