/*
 * Fills a grid with random letters and later redraws those that help to spell a blocked word. The
 * scan reads from each cell in eight directions until it finds one filler cell to change. boolList
 * tells filler from hidden words, so it must be up to date before tidyFiller runs.
 */
#include "wordsearch/rules/filler.h"

#include <optional>

#include "platform/core/blocked_words.h"

namespace hm::wordsearch {
namespace {

constexpr int kAlphabetSize = 26;

char32_t randomLetter(Random& random) {
    return U'A' + random.below(kAlphabetSize);
}

// A filler cell of a blocked word that begins at (row, column) and runs by (down, right).
std::optional<int> offendingCell(const LetterGrid& grid, int row, int column, int down, int right) {
    const auto inside = [&](int place) { return place >= 0 && place < grid.side; };
    std::string spelled;
    std::optional<int> filler;
    for (; inside(row) && inside(column); row += down, column += right) {
        const int cell = row * grid.side + column;
        spelled += grid.letterAt(cell);
        if (!beginsBlockedWord(spelled)) break;
        // The last filler cell so far. A blocked word made of hidden letters alone has none and is
        // let be, but the walk goes on, as a longer one may reach filler.
        if (!grid.boolList[cell]) filler = cell;
        if (filler && isBlockedWord(spelled)) return filler;
    }
    return std::nullopt;
}

std::optional<int> offendingCell(const LetterGrid& grid) {
    for (int start = 0; start < grid.side * grid.side; ++start) {
        for (int down : {-1, 0, 1}) {
            for (int right : {-1, 0, 1}) {
                if (down == 0 && right == 0) continue;
                if (auto cell = offendingCell(grid, start / grid.side, start % grid.side, down, right))
                    return cell;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

LetterGrid randomGrid(int side, Random& random) {
    LetterGrid grid(side, U'A');
    for (char32_t& letter : grid.letters) letter = randomLetter(random);
    return grid;
}

// A new letter can complete another blocked word, so each redraw is followed by a fresh scan from
// cell 0.
void tidyFiller(LetterGrid& grid, Random& random) {
    while (const auto cell = offendingCell(grid)) grid.letters[*cell] = randomLetter(random);
}

}  // namespace hm::wordsearch
