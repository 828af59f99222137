// Reads a grid as a player would, by rows and columns, sharing no arithmetic with the generator.
#pragma once

#include <set>
#include <string>

#include "wordsearch/rules/letter_grid.h"

namespace hm::wordsearch {

// The letters from a cell to the grid's edge in each of the eight directions.
inline std::set<std::string> raysFrom(const LetterGrid& grid, int cell) {
    const int steps[][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
    std::set<std::string> rays;
    for (const auto& [dx, dy] : steps) {
        std::string ray;
        for (int x = cell % grid.side, y = cell / grid.side;
             x >= 0 && y >= 0 && x < grid.side && y < grid.side; x += dx, y += dy) {
            ray += grid.letterAt(y * grid.side + x);
        }
        rays.insert(ray);
    }
    return rays;
}

inline bool readsFrom(const LetterGrid& grid, int cell, const std::string& word) {
    const auto rays = raysFrom(grid, cell);
    const auto nearest = rays.lower_bound(word);
    return nearest != rays.end() && nearest->starts_with(word);
}

}  // namespace hm::wordsearch
