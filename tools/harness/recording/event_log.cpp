/*
 * Filters recorded events by kind, working on copies so that the log stays as it was.
 */
#include "tools/harness/recording/event_log.h"

namespace hm::harness {

std::vector<Event> EventLog::ofKind(std::string_view kind) const {
    std::vector<Event> found = events_;
    std::erase_if(found, [kind](const Event& event) { return event.kind != kind; });
    return found;
}

std::vector<std::string> EventLog::names(std::string_view kind) const {
    std::vector<std::string> found;
    // Moves the names out of ofKind's copies, not out of the log.
    for (Event& event : ofKind(kind)) found.push_back(std::move(event.name));
    return found;
}

}  // namespace hm::harness
