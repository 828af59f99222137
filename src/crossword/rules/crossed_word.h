// Words on the crossword's unbounded grid. x grows to the right and y grows upwards, so a vertical word
// normally runs towards smaller y; in a right-to-left language it runs the other way.
#pragma once

#include <fmt/format.h>

#include <compare>
#include <string>
#include <vector>

namespace hm::crossword {

struct Position {
    int x = 0;
    int y = 0;

    void Set(int newX, int newY) { *this = {newX, newY}; }
    std::string ToString() const { return fmt::format("({0}, {1})", x, y); }

    auto operator<=>(const Position&) const = default;
};

struct CrossedWord {
    Position position;  // of the first letter
    std::string word;
    bool horizontal = true;

    int length() const { return static_cast<int>(word.size()); }

    // The cell of letter `index`; -1 and length() give the cells just outside the word.
    Position cell(int index, bool RTL = false) const {
        if (horizontal) return {position.x + index, position.y};
        return {position.x, position.y + (RTL ? index : -index)};
    }

    bool operator==(const CrossedWord&) const = default;
};

struct CrosswordBoard {
    std::vector<CrossedWord> crossedWords;
};

}  // namespace hm::crossword
