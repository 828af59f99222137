// Builds the set of services for a Linux desktop.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/desktop/folders.h"
#include "platform/services/services.h"

namespace hm::desktop {

// Every service but the toasts and the share sheet, which are drawn over the scene and so are added by the
// application. Throws StartupError when the assets are missing or another copy is using the data folder;
// lesser trouble, such as a damaged settings file, is left in the set's notices.
std::unique_ptr<Services> makeServices(const std::filesystem::path& dataFolder, Config config,
                                       const std::filesystem::path& assetsFolder = findAssetsFolder());

// For `--deliver-notifications`: shows what is due, whether or not the game is running, and touches nothing
// but the schedule. False when something due could not be shown.
bool deliverDueNotifications(const std::filesystem::path& dataFolder);

}  // namespace hm::desktop
