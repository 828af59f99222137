// One entry of the board: an answer, and the row or column of cells that holds it.
#pragma once

#include "crossword/play/cell.h"

namespace hm::crossword {

class LineWord : public Behaviour {
public:
    std::string answer;  // upper case
    float cellSize = 0;
    CrossedWord crossedWord;

    std::vector<Ref<Cell>> cells;
    int numLetters = 0;
    float lineWidth = 0, lineHeight = 0;
    bool RTL = false;

    // Makes the cells, "Cell_1" onward, and registers those at positions that no earlier entry has taken.
    void Build(bool rightToLeft);

    // From one cell's centre to the next.
    float pitch() const;
    void SetLineWidth();

    // A character a cell: "1" for shown, "0" for hidden.
    std::string GetProgress() const;
    void SetProgress(std::string_view progress);

    bool IsShown() const;
    void ShowAnswer();

    // Opens the first hidden cell in reading order.
    void ShowHint();
    void ShowHint(Cell& cell) { cell.ShowAnswer(); }
};

}  // namespace hm::crossword
