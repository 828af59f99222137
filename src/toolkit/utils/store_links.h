// CUtils: the app store, the publisher's social page, and what else lies outside the game.
#pragma once

#include <optional>
#include <string>

namespace hm::CUtils {

// Without an id, the page of the package that the running GameConfig names.
void OpenStore();
void OpenStore(const std::string& id);
void RateGame();

void LikeFacebookPage(const std::string& faceID);

// The relative request path of a profile picture.
std::string GetFacePictureURL(const std::string& facebookID, std::optional<int> width = {},
                              std::optional<int> height = {}, const std::optional<std::string>& type = {});

void ShowFixedBannerAd();

// Hooks for a port whose platform offers them; here no app counts as installed and the others do nothing.
inline bool IsAppInstalled(const std::string& /*packageName*/) {
    return false;
}
inline void PushNotification(int /*id*/) {}
inline void Pause() {}

}  // namespace hm::CUtils
