// The app-wide analytics logger. Each event goes to the log and to both sinks: as it is to the first, and
// with "_" for every blank to the second.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/process_state.h"
#include "platform/scene/behaviour.h"

namespace hm {

class InitAnalytics : public Behaviour {
public:
    InitAnalytics();

    static void LogAnalyticsWithoutParam(std::string_view EventName);
    static void LogAnalytics(std::string_view eventName, std::string_view param, std::string_view value);

    static inline Ref<InitAnalytics>& instance = processState<Ref<InitAnalytics>>();
    static inline bool& s_testAnalytics = processState<bool>(false);

    const std::string ANALYTICS_API_KEY;
    bool _testAnalytics;  // events reach the log only

    void onCreate() override;
    void onStart() override;
};

}  // namespace hm
