// Hides a level's words in a fresh grid: along rows, columns and diagonals in turn, forwards or backwards,
// crossing where their letters agree. When a word finds no room, everything is placed again in rows only,
// which cannot fail while a level has fewer words than rows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/random.h"
#include "wordsearch/rules/letter_grid.h"
#include "wordsearch/rules/level_file.h"

namespace hm::wordsearch {

struct PlacedWord {
    std::string word;
    int start = 0;  // the cell of its first letter, which a hint points at
    Heading heading;
};

struct Puzzle {
    LetterGrid grid;
    std::vector<PlacedWord> words;  // shuffled: the order in which they are marked and hinted
    bool placeStraight = false;     // the words had to go in rows
};

// Logs the level and gives nothing when its words do not fit even in rows.
std::optional<Puzzle> generatePuzzle(const Level& level, Random& random);

}  // namespace hm::wordsearch
