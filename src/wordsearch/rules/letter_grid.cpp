/*
 * Does the cell arithmetic for words on straight lines: where a word may start, whether it agrees
 * with those already placed, and writing it. Adding a step knows nothing of the grid's edges, so
 * checkGrid and putWords rely on a start from candidateStarts for the same side, length and
 * heading.
 */
#include "wordsearch/rules/letter_grid.h"

#include "platform/core/strings.h"

namespace hm::wordsearch {
namespace {

// With side 10 and length 4, a word needs column 6 or less to run right, column 3 or more to run
// left, a start below 70 to run down and one of at least 30 to run up.
bool isCandidate(int start, int side, int length, Heading heading) {
    const int column = start % side;
    const bool roomRight = column + length <= side;
    const bool roomLeft = column >= length - 1;
    const bool roomBelow = start + side * (length - 1) < side * side;
    const bool roomAbove = start - side * (length - 1) >= 0;

    switch (heading.direction) {
        case Direction::Row: return heading.forward ? roomRight : roomLeft;
        case Direction::Column: return heading.forward ? roomBelow : roomAbove;
        case Direction::MainDiagonal:
            return heading.forward ? roomRight && start + side * length - 1 <= side * side
                                   : roomLeft && roomAbove;
        case Direction::AntiDiagonal: return heading.forward ? roomLeft && roomBelow : roomRight && roomAbove;
    }
    return false;
}

}  // namespace

int Heading::step(int side) const {
    const int sense = forward ? 1 : -1;
    switch (direction) {
        case Direction::Row: return sense;
        case Direction::Column: return sense * side;
        case Direction::MainDiagonal: return sense * (side + 1);
        case Direction::AntiDiagonal: return sense * (side - 1);
    }
    return 0;
}

std::vector<int> candidateStarts(int side, int length, Heading heading) {
    std::vector<int> starts;
    for (int start = 0; start < side * side; ++start) {
        if (isCandidate(start, side, length, heading)) starts.push_back(start);
    }
    return starts;
}

std::string LetterGrid::letterAt(int cell) const {
    return encodeUtf8(letters.substr(cell, 1));
}

bool LetterGrid::checkGrid(std::u32string_view word, int start, Heading heading) const {
    int cell = start;
    for (char32_t letter : word) {
        // A free cell's letter is only filler and may be overwritten.
        if (boolList[cell] && letters[cell] != letter) return false;
        cell += heading.step(side);
    }
    return true;
}

// Overwrites without looking, so checkGrid must have agreed to the same arguments first.
void LetterGrid::putWords(std::u32string_view word, int start, Heading heading) {
    int cell = start;
    for (char32_t letter : word) {
        letters[cell] = letter;
        boolList[cell] = true;
        cell += heading.step(side);
    }
}

}  // namespace hm::wordsearch
