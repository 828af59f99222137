/*
 * Passes each line to one process-wide spdlog logger, then to the listener if one is set. The
 * threshold is kept in the logger alone, which is why the listener also hears lines that the
 * logger drops.
 */
#include "platform/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace hm::log {
namespace {

struct Log {
    Log() { logger.set_pattern("%T.%e %L %v"); }

    spdlog::logger logger{"hallowmere", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
    std::function<void(Level, std::string_view)> listener;
};

// Built on first use, so code that logs while statics are being initialised finds it ready.
Log& theLog() {
    static Log instance;
    return instance;
}

spdlog::level::level_enum translate(Level level) {
    switch (level) {
        case Level::Info: return spdlog::level::info;
        case Level::Warning: return spdlog::level::warn;
        case Level::Error: break;
    }
    return spdlog::level::err;
}

}  // namespace

void write(Level level, std::string_view line) {
    theLog().logger.log(translate(level), spdlog::string_view_t(line.data(), line.size()));
    if (theLog().listener) theLog().listener(level, line);
}

void setThreshold(Level level) {
    theLog().logger.set_level(translate(level));
}

void listen(std::function<void(Level, std::string_view)> listener) {
    theLog().listener = std::move(listener);
}

}  // namespace hm::log
