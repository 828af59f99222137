/*
 * Puts each message on a canvas of its own that outlasts scene changes and fades away.
 */
#include "app/overlays/toast_overlay.h"

#include "theme/page.h"
#include "theme/popup.h"

namespace hm::app {

void ToastOverlay::show(std::string_view message) {
    if (shown_) shown_->destroy();
    Node& canvas = theme::overlayCanvas("ToastCanvas", theme::layer::kToast);
    canvas.keepAcrossScenes();
    shown_ = canvas;

    Node& note = theme::note(canvas, "Toast", std::string(message));
    note.sortingOrder.reset();
    // Longer messages stay longer: 50 bytes give 3 seconds, and 33 or fewer the minimum of 2.
    const float readingTime = std::max(2.f, message.size() * 0.06f);
    tween::fadeTo(canvas, 0, 0.3f).delay(readingTime).inRealTime().onComplete([&canvas] {
        canvas.destroy();
    });
}

}  // namespace hm::app
