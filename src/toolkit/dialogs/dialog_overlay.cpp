#include "toolkit/dialogs/dialog_overlay.h"

#include "platform/motion/tween.h"
#include "toolkit/dialogs/dialog_controller.h"

namespace hm {

void DialogOverlay::onCreate() {
    overlay = node().get<Image>();
}

void DialogOverlay::onStart() {
    if (DialogController* controller = DialogController::instance) {
        controller->onDialogsOpened.connect(*this, &DialogOverlay::onDialogsOpened);
        controller->onDialogsClosed.connect(*this, &DialogOverlay::onDialogsClosed);
        // Something that started earlier may have opened one already.
        if (controller->IsDialogShowing()) onDialogsOpened();
    }
    if (onStarted_) onStarted_(*this);
}

void DialogOverlay::onDialogsOpened() {
    constexpr float kFadeSeconds = 0.16f;
    // When one dialog replaces another the dimming must not blink.
    if (!overlay->enabled() && closedInFrame_ != frameClock().frame) {
        node().alpha = 0;
        tween::fadeTo(node(), 1, kFadeSeconds);
    }
    overlay->setEnabled(true);
}

void DialogOverlay::onDialogsClosed() {
    closedInFrame_ = frameClock().frame;
    overlay->setEnabled(false);
}

}  // namespace hm
