// Dialogs in the theme's popup frame, and the objects a scene needs in order to show them.
//
//     Node& pauseDialog(Node& parent) {
//         auto [popup, dialog] = dialogFrame<PauseDialog>(parent, "PauseDialog", {.title = "Paused"});
//         popup.mainButton("Continue", "Continue").onClick(dialog, &PauseDialog::OnContinueClick);
//         return popup.root;
//     }
//
//     addDialogs(page.root).baseDialogs[DialogType::Pause] = pauseDialog;
#pragma once

#include "theme/popup.h"
#include "toolkit/dialogs/dialog_controller.h"
#include "toolkit/dialogs/dialog_overlay.h"

namespace hm {

// Gives a dialog its animator: its object fades while `panel` grows into place or shrinks away. The panel
// takes no presses once the dialog is closing.
void animateDialog(Dialog& dialog, Node& panel);

template <class T>
struct DialogFrame {
    theme::Popup popup;
    T& dialog;
};

// An animated popup with a T on it. The close button, if the options ask for one, clicks and closes it.
template <std::derived_from<Dialog> T = Dialog>
DialogFrame<T> dialogFrame(Node& parent, std::string name, theme::PopupOptions options = {}) {
    options.easesIn = options.scrim = false;
    theme::Popup popup = theme::popup(parent, std::move(name), options);
    T& dialog = popup.root.add<T>();
    animateDialog(dialog, popup.panel);
    if (popup.close) popup.close->onClick(dialog, &Dialog::PlayButton).onClick(dialog, &Dialog::Close);
    return {popup, dialog};
}

// Adds "DialogOverlay", "DialogRoot" and "DialogController" to a canvas. The controller already has the
// templates of the kinds YesNo, Ok, QuitGame, RateGame, Settings and PrivacyPolicy.
DialogController& addDialogs(Node& canvas, DialogOverlay::StartHook onOverlayStarted = nullptr);

}  // namespace hm
