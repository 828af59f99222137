// The notification schedule as a file in the data folder. It has a lock of its own, apart from the one on
// the folder, so that a timer's process can deliver from it while the game runs.
#pragma once

#include <filesystem>

#include "platform/services/notifications.h"

namespace hm::desktop {

class StoredNotifications : public Notifications {
public:
    explicit StoredNotifications(std::filesystem::path dataFolder) : folder_(std::move(dataFolder)) {}

private:
    void withSchedule(const std::function<void(Schedule&)>& change) final;

    std::filesystem::path folder_;
};

}  // namespace hm::desktop
