// The game's side of a web view: a full-screen panel that takes every press while the native view lies over
// it, and a strip along the top for the way out.
#pragma once

#include "platform/scene/node.h"
#include "platform/scene/signal.h"

namespace hm {

class WebViewUI : public Behaviour {
public:
    int stripHeight = 50;
    Ref<Node> panel, buttonStrip, closeButton;  // empty in a scene without an object "Canvas"
    Signal<bool> webViewClosed;

    void CreateButtonStrip();
    void CreateCloseButton();

    void OpenWebView();
    // The panel closes on the next frame's step.
    void CloseWebView() { closeWanted_ = true; }

    void onCreate() override;
    void onUpdate() override;

private:
    bool closeWanted_ = false;
};

}  // namespace hm
