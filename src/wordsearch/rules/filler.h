// The random letters around the hidden words. Chance spells a rude word in a large grid surprisingly often,
// so the filler is read over once the words are in.
#pragma once

#include "platform/core/random.h"
#include "wordsearch/rules/letter_grid.h"

namespace hm::wordsearch {

// A grid of letters from A to Z, drawn in cell order.
LetterGrid randomGrid(int side, Random& random);

// Draws filler letters again until none is part of a blocked word, read in any of the eight directions.
// The cells of hidden words never change.
void tidyFiller(LetterGrid& grid, Random& random);

}  // namespace hm::wordsearch
