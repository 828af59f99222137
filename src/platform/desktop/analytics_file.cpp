/*
 * Turns the start options and each event into a JSON record, stamps it with the local time and
 * appends it as one line. The size is checked before each append, and a line that would pass the
 * limit first moves the full file aside.
 */
#include "platform/desktop/analytics_file.h"

#include <fcntl.h>

#include "platform/desktop/file_io.h"
#include "platform/desktop/json_text.h"
#include "platform/services/device.h"
#include "platform/services/wall_clock.h"

namespace hm::desktop {
namespace {

std::string stamped(nlohmann::json record) {
    record["time"] = formatLocalTime(wallClock().now());
    return toJsonLine(record);
}

}  // namespace

void AnalyticsFile::start(const AnalyticsOptions& options) {
    append(stamped({{"started", appVersion()},
                    {"crashReporting", options.crashReporting},
                    {"logging", options.logging},
                    {"verbose", options.verbose}}));
}

void AnalyticsFile::logEvent(std::string_view name, const AnalyticsParameters& parameters) {
    nlohmann::json record = {{"event", name}};
    // An event without parameters gets no "parameters" key.
    for (const auto& [parameter, value] : parameters) record["parameters"][parameter] = value;
    append(stamped(std::move(record)));
}

// An event that cannot be written is dropped: it is not worth a word to the player.
void AnalyticsFile::append(const std::string& line) {
    std::error_code error;
    const uintmax_t size = fs::file_size(file_, error);
    // A file that does not exist yet sets the error, which skips the rename.
    if (!error && size + line.size() > mostBytes_) {
        fs::rename(file_, file_.string() + ".old", error);
        // Writing on after a failed rename would take the file past its limit.
        if (error) return;
    }
    OpenFile(file_, O_WRONLY | O_CREAT | O_APPEND).write(line);
}

}  // namespace hm::desktop
