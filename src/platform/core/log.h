// The game's log: plain lines on standard error, formatted like fmt::format.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace hm::log {

enum class Level { Info, Warning, Error };

void write(Level level, std::string_view line);

// Lines below this level are dropped. Everything is written until it is called.
void setThreshold(Level level);

// Also hands every line, whatever the threshold, to `listener`; an empty function stops that.
void listen(std::function<void(Level, std::string_view)> listener);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace hm::log
