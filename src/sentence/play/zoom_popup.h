// How this game's popups come and go: the backdrop fades while the body, its child 0, grows or shrinks.
#pragma once

#include <functional>

#include "platform/scene/node.h"

namespace hm::sentence {

void zoomIn(Node& popup, float backdropAlpha, float duration);

// The body takes no press from now on. Once the backdrop has faded the popup is hidden, and `then` runs.
void zoomOut(Node& popup, float fadeTime, float shrinkTime, std::function<void()> then = nullptr);

// Shown, and not on its way out.
bool isOpen(const Node& popup);

// The two halves of that, for a popup whose body moves in some other way.
void fadeBackdropIn(Node& popup, float alpha, float duration);
void fadeBackdropOut(Node& popup, float duration, std::function<void()> then = nullptr);

}  // namespace hm::sentence
