// Shows stored notifications on the desktop through libnotify.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/services/notifications.h"
#include "platform/services/resources.h"

namespace hm::desktop {

std::unique_ptr<Notifications> makeDesktopNotifications(std::filesystem::path dataFolder,
                                                        const Resources& resources);

}  // namespace hm::desktop
