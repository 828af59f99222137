// The word search's square of letters, and the straight lines that words take through it. Cells are
// numbered row by row from the top left.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hm::wordsearch {

// Forwards, a row runs to the right and the other three run downwards.
enum class Direction { Row = 1, Column, MainDiagonal, AntiDiagonal };

struct Heading {
    Direction direction = Direction::Row;
    bool forward = true;

    // What one letter adds to the cell number.
    int step(int side) const;

    bool operator==(const Heading&) const = default;
};

// The cells, in ascending order, at which a word of `length` letters may start. The whole word always lies
// inside the grid; forwards along the main diagonal, only starts in the first two columns may reach the
// last row.
std::vector<int> candidateStarts(int side, int length, Heading heading);

struct LetterGrid {
    // Every cell holds `letter` and belongs to no word.
    LetterGrid(int side, char32_t letter) : side(side), letters(side * side, letter), boolList(side * side) {}

    // The text of a cell's label.
    std::string letterAt(int cell) const;

    // Whether each cell on the word's way is free or already holds the letter it needs.
    bool checkGrid(std::u32string_view word, int start, Heading heading) const;
    void putWords(std::u32string_view word, int start, Heading heading);

    int side;
    std::u32string letters;
    std::vector<bool> boolList;  // true where a hidden word holds the cell
};

}  // namespace hm::wordsearch
