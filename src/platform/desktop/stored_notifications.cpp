/*
 * Keeps the notification schedule as JSON text, changing it through a function that the caller
 * supplies. Each change takes an exclusive lock, reads the file, edits a copy and stores the
 * result only if it differs. Storage failures are logged and not returned.
 */
#include "platform/desktop/stored_notifications.h"

#include <fcntl.h>
#include <sys/file.h>

#include "platform/core/log.h"
#include "platform/desktop/file_io.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/json_text.h"

namespace hm::desktop {
namespace {

// A damaged schedule reads as empty; the game writes a new one the next time it starts.
Notifications::Schedule parseSchedule(const std::string& text) {
    Notifications::Schedule schedule;
    try {
        for (const auto& entry : nlohmann::json::parse(text)) {
            // An unreadable time drops just this entry, while a missing field or wrong type throws
            // and discards the whole schedule.
            const auto fireTime = parseLocalTime(entry.at("fireTime").get<std::string>());
            if (!fireTime) continue;
            schedule.push_back({entry.at("title"), entry.at("text"), entry.at("largeIcon"),
                                entry.at("channel"), *fireTime,
                                std::chrono::seconds(entry.at("repeatSeconds").get<int>())});
        }
    } catch (const nlohmann::json::exception&) {
        return {};
    }
    return schedule;
}

std::string formatSchedule(const Notifications::Schedule& schedule) {
    auto entries = nlohmann::json::array();
    for (const Notification& entry : schedule) {
        entries.push_back({{"title", entry.title},
                           {"text", entry.text},
                           {"largeIcon", entry.largeIcon},
                           {"channel", entry.channel},
                           {"fireTime", formatLocalTime(entry.fireTime)},
                           {"repeatSeconds", entry.repeatInterval.count()}});
    }
    return toJsonLine(entries);
}

}  // namespace

void StoredNotifications::withSchedule(const std::function<void(Schedule&)>& change) {
    // The lock belongs to this open descriptor, so the object must live until the function ends.
    // Reading and writing under one lock keeps two processes from overwriting each other's
    // changes.
    const OpenFile lock(folder_ / kScheduleLockFile, O_RDWR | O_CREAT);
    ::flock(lock.descriptor(), LOCK_EX);

    const fs::path file = folder_ / kScheduleFile;
    // A file that cannot be read counts as an empty list.
    const Schedule stored = parseSchedule(readFile(file).value_or("[]"));
    Schedule schedule = stored;
    change(schedule);
    // Callers that only look, or change nothing, cause no disk write.
    if (schedule == stored) return;

    // An empty schedule is no file, which even a full disk allows.
    std::error_code error;
    if (schedule.empty()) {
        fs::remove(file, error);
    } else {
        error = replaceFile(file, formatSchedule(schedule));
    }
    if (error) log::warn("Cannot store the notification schedule: {}", error.message());
}

}  // namespace hm::desktop
