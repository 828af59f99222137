/*
 * Shows a notification as a libnotify bubble and holds on to it, so that withdrawShown can close
 * it later. The first show that finds libnotify not ready initialises it. A bubble that cannot be
 * shown is released at once, and show reports it with false.
 */
#include "platform/desktop/desktop_notifications.h"

#include <libnotify/notify.h>

#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/desktop/stored_notifications.h"

namespace hm::desktop {
namespace {

using Bubble = std::unique_ptr<NotifyNotification, decltype(&g_object_unref)>;

// Desktops read the body as markup.
std::string escapeMarkup(std::string_view text) {
    // The ampersand has to go first: "<b" becomes "&lt;b", and a later pass over "&" would spoil
    // that into "&amp;lt;b".
    return replaceAll(replaceAll(replaceAll(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

class DesktopNotifications final : public StoredNotifications {
public:
    DesktopNotifications(std::filesystem::path dataFolder, const Resources& resources)
        : StoredNotifications(std::move(dataFolder)), resources_(resources) {}

private:
    bool show(const Notification& notification) override {
        if (!notify_is_initted() && !notify_init("Hallowmere")) return false;
        // An icon that cannot be located leaves the bubble without one and does not stop it from
        // being shown.
        const auto icon = resources_.locate(notification.largeIcon);
        Bubble bubble(
            notify_notification_new(notification.title.c_str(), escapeMarkup(notification.text).c_str(),
                                    icon ? icon->c_str() : nullptr),
            g_object_unref);
        GError* error = nullptr;
        if (!notify_notification_show(bubble.get(), &error)) {
            log::warn("Cannot show the notification: {}", error ? error->message : "no reason given");
            g_clear_error(&error);
            return false;
        }
        // Closing needs the same object that was shown, so it is kept until withdrawShown lets it
        // go.
        shown_.push_back(std::move(bubble));
        return true;
    }

    void withdrawShown() override {
        for (const Bubble& bubble : shown_) notify_notification_close(bubble.get(), nullptr);
        shown_.clear();
    }

    const Resources& resources_;
    std::vector<Bubble> shown_;
};

}  // namespace

std::unique_ptr<Notifications> makeDesktopNotifications(std::filesystem::path dataFolder,
                                                        const Resources& resources) {
    return std::make_unique<DesktopNotifications>(std::move(dataFolder), resources);
}

}  // namespace hm::desktop
