/*
 * Sends events to the log and two analytics sinks through static functions, so callers need no
 * instance. The object supplies the key and the test flag from the config; onStart() copies the
 * flag to the static the loggers read and starts the first sink unless testing. Until then the
 * flag is false.
 */
#include "services/analytics.h"

#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/scene/world.h"
#include "platform/services/analytics.h"
#include "platform/services/config.h"

namespace hm {
namespace {

std::string underscored(std::string_view text) {
    return replaceAll(text, " ", "_");
}

}  // namespace

InitAnalytics::InitAnalytics()
    : ANALYTICS_API_KEY(config().analytics.apiKey), _testAnalytics(config().analytics.testMode) {}

void InitAnalytics::LogAnalyticsWithoutParam(std::string_view EventName) {
    log::info("{}", EventName);
    if (s_testAnalytics) return;
    firstAnalytics().logEvent(EventName);
    secondAnalytics().logEvent(underscored(EventName));
}

void InitAnalytics::LogAnalytics(std::string_view eventName, std::string_view param, std::string_view value) {
    log::info("{} | {} | {}", eventName, param, value);
    if (s_testAnalytics) return;
    firstAnalytics().logEvent(eventName, {{std::string(param), std::string(value)}});
    // The parameter's name and value get underscores too, not just the event's name.
    secondAnalytics().logEvent(underscored(eventName), {{underscored(param), underscored(value)}});
}

void InitAnalytics::onCreate() {
    keepFirstCopy(instance, *this);
}

void InitAnalytics::onStart() {
    s_testAnalytics = _testAnalytics;
    if (_testAnalytics) return;
    firstAnalytics().start(
        {.apiKey = ANALYTICS_API_KEY, .crashReporting = true, .logging = true, .verbose = true});
}

}  // namespace hm
