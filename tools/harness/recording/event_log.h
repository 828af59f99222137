// What reached the platform, in order: every sound, link, toast and so on that was recorded in place of being
// performed. The driver prints it and tests look into it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hm::harness {

struct Event {
    std::string kind;
    std::string name;
    std::map<std::string, std::string> details;
};

class EventLog {
public:
    void add(std::string_view kind, std::string_view name, std::map<std::string, std::string> details = {}) {
        events_.push_back({std::string(kind), std::string(name), std::move(details)});
    }

    const std::vector<Event>& all() const { return events_; }
    std::vector<Event> ofKind(std::string_view kind) const;
    std::vector<std::string> names(std::string_view kind) const;

    // Everything since the last call.
    std::vector<Event> take() { return std::exchange(events_, {}); }

private:
    std::vector<Event> events_;
};

}  // namespace hm::harness
