// One letter's square on the board. Two entries that cross each have a cell there, but only the one in
// GameState::mainCells is seen, and it alone knows whether the letter is shown.
#pragma once

#include "crossword/rules/crossed_word.h"
#include "platform/scene/node.h"

namespace hm::crossword {

class Cell : public Behaviour {
public:
    Ref<Node> letterText;  // hidden until shown; its first child is the text, and its animator knows "show"
    std::string letter;
    Position position;

    bool IsShown() const { return registered()._isShown; }
    void SetShown(bool shown) { registered()._isShown = shown; }

    void ShowText();
    void Animate();
    void ShowAnswer();

    // Opens the cell if tap-to-reveal is armed.
    void OnCellClick();

private:
    Cell& registered() const;

    bool _isShown = false;
};

}  // namespace hm::crossword
