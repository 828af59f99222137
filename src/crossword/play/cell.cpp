/*
 * Shows letters and handles the tap that reveals one. The shown state and the reveal's animation
 * go through the cell registered at the same position, so crossing words agree on it.
 */
#include "crossword/play/cell.h"

#include "crossword/play/game_state.h"
#include "crossword/play/main_controller.h"
#include "crossword/play/word_region.h"
#include "platform/motion/animator.h"
#include "platform/ui/text.h"

namespace hm::crossword {

Cell& Cell::registered() const {
    return *GameState::mainCells.at(position);
}

void Cell::ShowText() {
    letterText->setActive(true);
    letterText->child(0).get<Text>()->text = letter;
}

void Cell::Animate() {
    ShowText();
    letterText->scale = Vec3(0);
    letterText->get<Animator>()->trigger("show");
}

void Cell::ShowAnswer() {
    SetShown(true);
    registered().Animate();
}

void Cell::OnCellClick() {
    if (!GameState::enablePickBox || IsShown()) return;
    // Disarmed before the reveal, so one pick opens one cell.
    GameState::enablePickBox = false;
    ShowAnswer();
    MainController::instance->SethintData();
    // Checked last, since this letter may complete the board.
    WordRegion::instance->CheckGameComplete();
}

}  // namespace hm::crossword
