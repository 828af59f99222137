// An analytics sink that keeps events on this machine, one line of JSON each. A file that reaches its size
// limit becomes "<name>.old", in place of the one before, so a sink never holds more than twice the limit.
#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/services/analytics.h"

namespace hm::desktop {

class AnalyticsFile final : public AnalyticsSink {
public:
    static constexpr uintmax_t kMostBytes = 512 * 1024;

    explicit AnalyticsFile(std::filesystem::path file, uintmax_t mostBytes = kMostBytes)
        : file_(std::move(file)), mostBytes_(mostBytes) {}

    void start(const AnalyticsOptions& options) override;
    void logEvent(std::string_view name, const AnalyticsParameters& parameters) override;

private:
    void append(const std::string& line);

    std::filesystem::path file_;
    uintmax_t mostBytes_;
};

}  // namespace hm::desktop
