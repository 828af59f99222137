// Turns the lines of the crossword's level list into level records, checking each choice on the way and
// adding every other word the wheel can spell as a bonus word.
#pragma once

#include <span>
#include <vector>

#include "crossword/rules/game_level.h"
#include "tools/content/crossword/vocabulary.h"
#include "tools/content/scripture/content_file.h"

namespace hm::content {

// A line is "WHEEL: ANSWER ANSWER ...", where the wheel is itself the first answer. Throws ContentError,
// naming the line, at the first mistake.
std::vector<crossword::GameLevel> buildLevels(std::span<const ContentLine> lines,
                                              const Vocabulary& vocabulary);

}  // namespace hm::content
