// CUtils: the small flags and counters kept in the settings. A flag is set only while it holds exactly 1.
#pragma once

#include <string>

namespace hm::CUtils {

void SetRateGame();
bool IsGameRated();

void SetLikeFbPage(const std::string& id);
bool IsLikedFbPage(const std::string& id);

void SetLoggedInFb();
bool IsLoggedInFb();

void SetInitGame();
bool IsGameInitialzied();

void SetAutoSigninGPS(int value);
int GetAutoSigninGPS();

void SetNumofEnterScene(const std::string& sceneName, int value);
int GetNumofEnterScene(const std::string& sceneName);
// Returns the new count.
int IncreaseNumofEnterScene(const std::string& sceneName);

}  // namespace hm::CUtils
