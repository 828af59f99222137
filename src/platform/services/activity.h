// The bridge to the phone's side of the app: calls by name, intents, and the list of installed packages.
// This class answers from the configuration; a port overrides it to reach the real thing.
//
// It knows two methods. "hasPermission" (name) answers a bool. "requestPermission" (name) calls back on the
// next frame with "OnAllow", "OnDeny" or "OnDenyAndNeverAskAgain". Any other call answers nothing.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/services/config.h"

namespace hm {

using ActivityValue = std::variant<std::monostate, bool, int, std::string>;

// How the other side calls back: by the name of a method, with one argument.
using ActivityCallback = std::function<ActivityValue(std::string_view method, const ActivityValue& argument)>;

struct ActivityCall {
    std::string object;  // the native object that is called; empty for the activity itself
    std::string method;
    std::vector<ActivityValue> arguments;
    ActivityCallback callback;
};

struct Intent {
    std::string action;
    std::string type;
    std::map<std::string, std::string> extras;
    std::string chooserTitle;  // when not empty, the player picks the app under this title
};

class Activity {
public:
    explicit Activity(const Config& config);
    virtual ~Activity() = default;

    virtual ActivityValue call(const ActivityCall& call);
    virtual void start(const Intent& intent);
    virtual std::vector<std::string> installedPackages() const { return packages_; }

    bool isInstalled(std::string_view package) const;

private:
    void requestPermission(const std::string& permission, const ActivityCallback& callback);

    std::vector<std::string> packages_;
    std::set<std::string> granted_;
    PermissionAnswer answer_;
};

Activity& activity();

}  // namespace hm
