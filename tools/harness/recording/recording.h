// Turns a set of services into one that records what it would have done to the outside world. Settings,
// files, resources and HTTP stay real. The events, by kind:
//
//     sound         the clip's name, without its folder; path, volume
//     music         the track, or "" when it stops
//     analytics     the event's name; sink ("first" or "second"), and parameter and value if it has one
//     ad            "banner", "interstitial", "rewarded" or "app_open"; state ("requested", "shown",
//     "earned",
//                   "closed" or "failed"), and for a request its unit and each extra. Ads are really shown.
//     link          the address that the browser would get
//     share         the file's name; subject, text, target
//     gallery       the file's name; album
//     toast         the message
//     notification  the title; state ("scheduled" or "shown"), text, channel, fireTime, repeatSeconds
//     activity      the method; object, arguments (joined by ", ")
//     intent        the action; type, chooser, and each extra
//     quit          "quit"
//
// The recording must outlive the use of those services.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/services/activity.h"
#include "platform/services/analytics.h"
#include "platform/services/services.h"
#include "platform/services/share_sheet.h"
#include "platform/services/wall_clock.h"
#include "tools/harness/recording/event_log.h"

namespace hm::harness {

struct Recording {
    Recording() = default;
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

    // Replaces the services listed above, and the wall clock. The schedule of notifications is still stored.
    void install(Services& services);

    void advanceClock(double seconds);

    EventLog events;

    // What the wall clock reads. It stands still unless it is set or advanced.
    LocalTime now = toLocalTime({.year = 2025, .month = 4, .day = 3, .hour = 9, .minute = 5, .second = 7});

    // The share sheet reports this on the frame after it opens.
    ShareResult shareResult = ShareResult::Shared;

    Bitmap lastSharedPicture;      // empty when a file was shared
    std::string lastSavedPicture;  // the bytes given to the gallery
    std::optional<AnalyticsOptions> analyticsOptions;

    // The latest callback handed to the activity, for playing the phone's side of a bridge.
    ActivityCallback activityCallback;
};

}  // namespace hm::harness
