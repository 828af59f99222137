/*
 * Builds a hidden panel under the scene's canvas and funnels both ways out, the back key and the
 * close button, into one flag. The next update clears the flag, hides the panel and emits
 * webViewClosed. Without a canvas the panel stays empty and the builders return early, yet a
 * requested close is still signalled.
 */
#include "promo/web_view/web_view_ui.h"

#include "platform/scene/world.h"
#include "platform/ui/input.h"
#include "theme/widgets.h"

namespace hm {

void WebViewUI::onCreate() {
    Node* canvas = world().find("Canvas");
    if (!canvas) return;
    panel = canvas->addChild("WebPanel").fill().setActive(false);
    panel->sortingOrder = theme::layer::kPopup;
    panel->add<Image>(theme::kPaper).blocksPointer = true;
    panel->add<BackKeyCatcher>([self = Ref(*this)] {
        if (self) self->CloseWebView();
    });
}

void WebViewUI::CreateButtonStrip() {
    if (!panel || buttonStrip) return;
    buttonStrip = panel->addChild("ButtonStrip").bandAtTop(0, static_cast<float>(stripHeight));
    buttonStrip->add<Image>(kBlack);
    buttonStrip->setSiblingIndex(0);
}

void WebViewUI::CreateCloseButton() {
    if (!panel || closeButton) return;
    // The target is taller than the strip, to be easy to hit; the symbol stays within the strip.
    const float size = theme::kRoundButton, strip = static_cast<float>(stripHeight);
    closeButton = panel->addChild("CloseButton").place(anchor::kTopLeft, {size / 2, -size / 2}, Vec2(size));
    theme::at(theme::emblem(*closeButton, "Symbol", "close", strip, kBlack), anchor::kTop, {0, -strip / 2});
    closeButton->add<Button>().onClick(*this, &WebViewUI::CloseWebView);
}

void WebViewUI::OpenWebView() {
    if (panel) panel->setActive(true);
}

void WebViewUI::onUpdate() {
    // Clearing the flag as it is read makes several presses between two updates end in a single
    // signal.
    if (!std::exchange(closeWanted_, false)) return;
    if (panel) panel->setActive(false);
    webViewClosed(true);
}

}  // namespace hm
