/*
 * Lays a level's answers out with the game's own generator and looks for reasons to refuse the
 * board. Both public functions begin with layOut, and rowsOf turns the generator's scattered cells
 * into lines of text, which serve for drawing as well as for measuring the size. boardFault
 * reports the first fault it meets: a missing answer, then an overlap, then the size.
 */
#include "tools/content/crossword/board_check.h"

#include <algorithm>

#include "crossword/rules/crossword_generator.h"

namespace hm::content {
namespace {

using crossword::CrosswordGenerator;
using crossword::Position;

CrosswordGenerator layOut(const std::vector<std::string>& answers) {
    CrosswordGenerator board{.words = answers};
    board.Generate();
    return board;
}

std::vector<std::string> rowsOf(const CrosswordGenerator& board) {
    Position topLeft, bottomRight;  // The first word starts at the origin.
    for (const auto& [cell, letter] : board.boardLetters) {
        // y grows upwards, so the top is the greatest y and the bottom the least.
        topLeft = {std::min(topLeft.x, cell.x), std::max(topLeft.y, cell.y)};
        bottomRight = {std::max(bottomRight.x, cell.x), std::min(bottomRight.y, cell.y)};
    }
    // Both edges count: x from -1 to 3 makes 5 columns, and y from 2 down to -1 makes 4 rows. The
    // cell at (-1, 2) then lands in row 0, column 0.
    std::vector rows(topLeft.y - bottomRight.y + 1, std::string(bottomRight.x - topLeft.x + 1, '.'));
    for (const auto& [cell, letter] : board.boardLetters)
        rows[topLeft.y - cell.y][cell.x - topLeft.x] = letter;
    return rows;
}

// The generator lets a word that had to wait its turn run right over a shorter one.
std::optional<std::string> overlap(const CrosswordGenerator& board) {
    // The direction is part of the key, so words that cross may share a cell, but two words in the
    // same direction may not.
    std::map<std::pair<Position, bool>, std::string> owners;
    for (const auto& entry : board.crossedWords) {
        for (int k = 0; k < entry.length(); ++k) {
            // try_emplace leaves an earlier owner in place, so the message can name it.
            const auto [owner, isFirst] = owners.try_emplace({entry.cell(k), entry.horizontal}, entry.word);
            if (!isFirst) return fmt::format("{} overlaps {} along a line", entry.word, owner->second);
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> drawBoard(const std::vector<std::string>& answers) {
    return rowsOf(layOut(answers));
}

std::optional<std::string> boardFault(const std::vector<std::string>& answers) {
    const CrosswordGenerator board = layOut(answers);
    for (const std::string& answer : answers) {
        if (std::ranges::count(board.boardWords, answer) == 0) return answer + " finds no place on the board";
    }
    if (auto fault = overlap(board)) return fault;

    const auto rows = rowsOf(board);
    // std::ssize is signed, like the limits. A board 9 wide and 8 high passes, one 10 wide does
    // not.
    if (std::ssize(rows.front()) > kMostColumns || std::ssize(rows) > kMostRows) {
        return fmt::format("the board is {} by {}, larger than {} by {}", rows.front().size(), rows.size(),
                           kMostColumns, kMostRows);
    }
    return std::nullopt;
}

}  // namespace hm::content
