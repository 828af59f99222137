// CUtils: what is on the screen or under the pointer, and bringing a scroll view's child into sight.
#pragma once

#include "platform/scene/camera.h"
#include "platform/ui/scroll_view.h"

namespace hm::CUtils {

// Beyond the UI camera's design area, or without a UI camera the main camera's view, by more than `margin`.
bool IsOutOfScreen(Vec3 pos, float margin = 0);

// In front of the camera and within its view. `delta` widens the view by that share of its size on every
// side.
bool IsObjectSeenByCamera(const Camera& camera, const Node& gameObj, float delta = 0);

bool IsPointerOverUIObject();
// Also when something else lies over it.
bool IsPointerOverUIObject(const Node* uiObject);

// Jumps so that child `index` of `content` (by default the view's own) is centred, as far as the ends allow.
// `direction` 1 is for content that grows upward or rightward from its pivot, any other for the reverse.
void ShowChildInScrollView(ScrollView& scrollRect, int index, const Node* content = nullptr,
                           int direction = 1);

}  // namespace hm::CUtils
