// Where analytics events go. There are two sinks; neither reports a failure, and both take events whether
// or not they were started.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hm {

using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

struct AnalyticsOptions {
    std::string apiKey;  // a secret: never logged, never stored
    bool crashReporting = false;
    bool logging = false;
    bool verbose = false;
};

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;

    virtual void start(const AnalyticsOptions& options) = 0;
    virtual void logEvent(std::string_view name, const AnalyticsParameters& parameters = {}) = 0;
};

AnalyticsSink& firstAnalytics();
AnalyticsSink& secondAnalytics();

}  // namespace hm
