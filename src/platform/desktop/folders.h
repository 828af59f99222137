// Where things are on a Linux desktop, and the names of the platform's own files in the data folder.
#pragma once

#include <filesystem>
#include <string_view>

namespace hm::desktop {

// Each of the platform's own files starts with one of these. Game code cannot reach them through files(),
// so a download can never take the place of the player's progress.
constexpr std::string_view kOwnFilePrefixes[] = {"settings.", "analytics.", "notifications.", "unpacking."};

constexpr std::string_view kSettingsFile = "settings.db";
constexpr std::string_view kKeyFile = "settings.key";
constexpr std::string_view kFirstAnalyticsFile = "analytics.first.jsonl";
constexpr std::string_view kSecondAnalyticsFile = "analytics.second.jsonl";
constexpr std::string_view kScheduleFile = "notifications.json";
constexpr std::string_view kScheduleLockFile = "notifications.lock";
constexpr std::string_view kUnpackingFolder = "unpacking.tmp";

// "hallowmere" in the XDG data folder.
std::filesystem::path defaultDataFolder();

std::filesystem::path picturesFolder();

// The assets that go with this executable, built or installed. Throws StartupError when there are none.
std::filesystem::path findAssetsFolder();

}  // namespace hm::desktop
