/*
 * The Continue, Menu and HowToPlay buttons each log their event and call PlayButton before they
 * close the dialog, leave for the map or open the instructions.
 */
#include "crossword/menus/pause_dialog.h"

#include "crossword/play/level_events.h"
#include "services/transition_manager.h"
#include "toolkit/dialogs/dialog_controller.h"

namespace hm::crossword {

void PauseDialog::OnContinueClick() {
    logLevelEvent("Crossword Continue used");
    PlayButton();
    Close();
}

void PauseDialog::OnMenuClick() {
    logLevelEvent("Crossword To menu used");
    PlayButton();
    goToScene(scene_index::kCrosswordMap);
    Close();
}

void PauseDialog::OnHowToPlayClick() {
    logLevelEvent("Crossword HowToPlay used");
    PlayButton();
    // REPLACE_CURRENT puts the new dialog in this one's place, so Close is not called here.
    DialogController::instance->ShowDialog(DialogType::HowtoPlay, DialogShow::REPLACE_CURRENT);
}

}  // namespace hm::crossword
