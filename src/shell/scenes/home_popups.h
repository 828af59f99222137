// What can lie over the home screen. Each is built hidden, on the screen's canvas.
#pragma once

#include "platform/scene/node.h"

namespace hm {

class HomeScript;

Node& settingsPanel(Node& canvas);
Node& privacyPanel(Node& canvas, HomeScript& home);
Node& exitPopup(Node& canvas);
Node& consentLoadingScreen(Node& canvas);

}  // namespace hm
