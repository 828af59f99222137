// The crossword's fixed numbers.
#pragma once

namespace hm::crossword {

struct Const {
    // Levels are stored from 0 and shown from 1.
    static constexpr int TOTAL_LEVEL = 201;
    static constexpr int TotalBg = 9;

    // Neighbouring cells are (1 + CELL_GAP_COEF) cell sizes apart.
    static constexpr float CELL_GAP_COEF = -0.1f;
    static constexpr float COL_GAP_COEF = 0.4f;
};

}  // namespace hm::crossword
