// The levels of one category or of the path, in playing order, and the rules that hold between levels:
// no repeats, no copies, no worn-out word, and a rising difficulty. Each check throws ContentError naming a
// line.
#pragma once

#include <vector>

#include "tools/content/verse/level.h"

namespace hm::content {

using LevelList = std::vector<Level>;

struct VerseLevels {
    std::vector<LevelList> categories;
    LevelList path;
};

// Reads and checks everything in content/verse.
VerseLevels readVerseLevels(const std::filesystem::path& folder, const Scripture& scripture);

// No verse twice, be it within a run of verses or word for word under another reference.
void checkNoRepeats(const LevelList& levels);

// No word hides in more than a fifth of the levels.
void checkWordVariety(const LevelList& levels);

// The opening levels hide one short word, and each fifth of the list hides more letters than the last.
void checkDifficultyRises(const LevelList& levels);

// No verse is in more than two categories.
void checkSharedVerses(const std::vector<LevelList>& categories);

// No level is a copy of another, in its own list or any other: a verse met again hides other words.
void checkNoCopies(const std::vector<LevelList>& lists);

// No hidden word stands in its verse in another form, as WAITS beside "wait", but in the released levels
// that `knownFile` names, which keep theirs; a line there that no level needs is refused too.
void checkNoGiveaways(const std::vector<LevelList>& lists, const Vocabulary& vocabulary,
                      const std::filesystem::path& knownFile);

}  // namespace hm::content
