/*
 * Answers permission questions from lists copied out of the configuration, with no real phone
 * behind them. A request that ends in Allow adds the name to the granted set at once, so a later
 * "hasPermission" sees it, while the callback waits for the next frame.
 */
#include "platform/services/activity.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/services/services.h"

namespace hm {
namespace {

std::string firstText(const ActivityCall& call) {
    // A first argument that is not a text is treated like a missing one.
    const auto* text = call.arguments.empty() ? nullptr : std::get_if<std::string>(&call.arguments.front());
    return text ? *text : "";
}

const char* callbackFor(PermissionAnswer answer) {
    switch (answer) {
        case PermissionAnswer::Allow: return "OnAllow";
        case PermissionAnswer::Deny: return "OnDeny";
        case PermissionAnswer::DenyForGood: break;
    }
    return "OnDenyAndNeverAskAgain";
}

}  // namespace

Activity::Activity(const Config& config)
    : packages_(config.device.installedPackages),
      granted_(config.device.grantedPermissions.begin(), config.device.grantedPermissions.end()),
      answer_(config.device.permissionAnswer) {}

ActivityValue Activity::call(const ActivityCall& call) {
    if (call.method == "hasPermission") return granted_.contains(firstText(call));
    if (call.method == "requestPermission") requestPermission(firstText(call), call.callback);
    return {};
}

void Activity::requestPermission(const std::string& permission, const ActivityCallback& callback) {
    // A permission that is already granted gets Allow even when the configured answer is Deny.
    const PermissionAnswer answer = granted_.contains(permission) ? PermissionAnswer::Allow : answer_;
    if (answer == PermissionAnswer::Allow) granted_.insert(permission);
    // Copies are captured because the caller's callback and this local answer may be gone by the
    // next frame.
    if (callback) deferToNextFrame([callback, answer] { callback(callbackFor(answer), {}); });
}

void Activity::start(const Intent& intent) {
    log::info("No app on this device takes the intent {}", intent.action);
}

bool Activity::isInstalled(std::string_view package) const {
    // Goes through the virtual installedPackages(), so a port's own list is searched too.
    return std::ranges::count(installedPackages(), package) > 0;
}

}  // namespace hm
