// CUtils: changing scenes, and finding the controller of the one that is open.
#pragma once

#include <string>

namespace hm {

class BaseController;

namespace CUtils {

// Without a ScreenFader to do the fading, the scene loads at once.
void LoadScene(const std::string& sceneName, bool useScreenFader = false);
void ReloadScene(bool useScreenFader = false);

// The one on the object tagged "GameController", or null.
BaseController* GetGameController();

}  // namespace CUtils

}  // namespace hm
