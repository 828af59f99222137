// Local notifications. This class keeps the rules of the schedule; a backend stores it, where another
// process may deliver from it while the game is closed, and shows what falls due.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/wall_clock.h"

namespace hm {

enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string id, name, description;
    Importance importance = Importance::Default;
};

struct Notification {
    std::string title;
    std::string text;       // may hold the tags of a label, which are not shown
    std::string largeIcon;  // a resource path
    std::string channel;
    LocalTime fireTime;
    std::chrono::seconds repeatInterval{0};  // zero: once

    bool operator==(const Notification&) const = default;
};

class Notifications {
public:
    using Schedule = std::vector<Notification>;

    virtual ~Notifications() = default;

    void registerChannel(const NotificationChannel& channel) { channels_[channel.id] = channel; }
    const std::map<std::string, NotificationChannel>& channels() const { return channels_; }

    // Refused, with a line in the log, when its channel is not registered.
    virtual bool schedule(const Notification& notification);

    // Those on display and those still to come.
    void cancelAll();

    Schedule scheduled();

    // Shows what is due, once however many repeats were missed. What could not be shown stays due, and the
    // result is then false.
    bool deliverDue(LocalTime now);

    // Called when a frame begins; it costs a comparison until something is due.
    void poll(LocalTime now);

protected:
    // Lets `change` read and alter the stored schedule while no other process can.
    virtual void withSchedule(const std::function<void(Schedule&)>& change) = 0;

    // The text is plain by now.
    virtual bool show(const Notification& notification) = 0;
    virtual void withdrawShown() = 0;

private:
    void edit(const std::function<void(Schedule&)>& change);

    std::map<std::string, NotificationChannel> channels_;
    std::optional<LocalTime> nextDue_;
};

Notifications& notifications();

// The text without tags such as <u> and <color=#fff>.
std::string stripTags(std::string_view text);

}  // namespace hm
