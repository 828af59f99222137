/*
 * Schedules the daily reminder from the stored verse text. Loading the home scene first stores a
 * starting text if there is none, then schedules; elsewhere, a new text must be stored under
 * kTextKey before createNotification is called.
 */
#include "services/notification_manager.h"

#include "platform/core/log.h"
#include "platform/scene/scenes.h"
#include "platform/services/notifications.h"
#include "platform/services/settings.h"
#include "services/scene_index.h"

namespace hm {
namespace {

constexpr std::string_view kFirstText =
    "____ in Yahweh with all your heart, and don’t lean on your own understanding.";
constexpr const char* kChannel = "VerseChannel";
constexpr std::chrono::hours kInterval{24};

}  // namespace

void NotificationManager::createNotification() {
    // The reminder repeats until it is cancelled, so without this each call would add one more.
    notifications().cancelAll();
    notifications().registerChannel({kChannel, "Verse Channel", "Daily Notification", Importance::High});
    const std::string text = settings().getString(kTextKey, kFirstText);
    // Counted from now: after calls at 9:00 and 18:00 today, it first fires at 18:00 tomorrow.
    notifications().schedule({.title = "Hallowmere",
                              .text = text,
                              .largeIcon = "large_icon",
                              .channel = kChannel,
                              .fireTime = wallClock().now() + kInterval,
                              .repeatInterval = kInterval});
    log::info("{}", text);
}

void NotificationManager::onSceneLoaded() {
    if (scenes().activeIndex() != scene_index::kHome) return;
    if (!settings().has(kTextKey)) settings().setString(kTextKey, kFirstText);
    createNotification();
}

}  // namespace hm
