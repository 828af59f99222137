// The board's pause menu.
#pragma once

#include "toolkit/dialogs/dialog.h"

namespace hm::crossword {

class PauseDialog : public Dialog {
public:
    void OnContinueClick();
    void OnMenuClick();
    void OnHowToPlayClick();
    void OnShareClick() { Close(); }
    void OnQuitClick() {}
};

}  // namespace hm::crossword
