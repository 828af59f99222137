/*
 * Thin accessors over the secure settings, in which each setter and its getter build the same key.
 * Nothing is held in memory here, so a getter reads what the settings hold at that moment, and a
 * missing entry reads as false or 0.
 */
#include "toolkit/utils/stored_flags.h"

#include "platform/services/secure_settings.h"
#include "toolkit/utils/arithmetic.h"

namespace hm::CUtils {
namespace {

// These strings are the names under which values are saved; changing one makes existing saves read
// as unset. The two that end in an underscore are prefixes, completed by a page id or scene name.
constexpr char kRated[] = "rate_game";
constexpr char kLikedPage[] = "like_page_";
constexpr char kLoggedIn[] = "logged_in_fb";
constexpr char kInitialised[] = "init_game";
constexpr char kAutoSignIn[] = "auto_sign_in_gps";
constexpr char kSceneEntries[] = "numof_enter_scene_";

}  // namespace

void SetRateGame() {
    secureSettings().setBool(kRated, true);
}

bool IsGameRated() {
    return secureSettings().getBool(kRated, false);
}

void SetLikeFbPage(const std::string& id) {
    secureSettings().setBool(kLikedPage + id, true);
}

bool IsLikedFbPage(const std::string& id) {
    return secureSettings().getBool(kLikedPage + id, false);
}

void SetLoggedInFb() {
    secureSettings().setBool(kLoggedIn, true);
}

bool IsLoggedInFb() {
    return secureSettings().getBool(kLoggedIn, false);
}

void SetInitGame() {
    secureSettings().setBool(kInitialised, true);
}

bool IsGameInitialzied() {
    return secureSettings().getBool(kInitialised, false);
}

// Kept as a whole number, not a flag, so any value comes back as it was set.
void SetAutoSigninGPS(int value) {
    secureSettings().setInt(kAutoSignIn, value);
}

int GetAutoSigninGPS() {
    return secureSettings().getInt(kAutoSignIn, 0);
}

void SetNumofEnterScene(const std::string& sceneName, int value) {
    secureSettings().setInt(kSceneEntries + sceneName, value);
}

int GetNumofEnterScene(const std::string& sceneName) {
    return secureSettings().getInt(kSceneEntries + sceneName, 0);
}

int IncreaseNumofEnterScene(const std::string& sceneName) {
    // At the largest int the count stays there; wrapping round would turn it negative.
    const int count = cappedSum(GetNumofEnterScene(sceneName), 1);
    SetNumofEnterScene(sceneName, count);
    return count;
}

}  // namespace hm::CUtils
