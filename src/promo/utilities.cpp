/*
 * Reads data and makes requests in routines that are handed to the plugin's object, and reports
 * each result through the caller's action. A lookup goes from the nearest source to the next and
 * stops at the first that has the data, keeping what it downloads for the next time.
 */
#include "promo/utilities.h"

#include "platform/core/log.h"
#include "platform/scene/fetch.h"
#include "platform/services/device.h"
#include "platform/services/files.h"
#include "platform/services/paths.h"
#include "platform/services/resources.h"
#include "promo/plugin_manager.h"

namespace hm::Utilities {
namespace {

// Takes its arguments by value because it outlives the call that started it. Each way out calls
// `action` exactly once, so the action must not be empty.
Routine findData(std::string server, std::string path, DataAction action) {
    // Checked before anything else, since the same path names the file, the address on the server
    // and the packaged resource.
    if (!isInsidePath(path)) {
        action(std::nullopt);
        co_return;
    }
    std::optional<std::string> data = files().read(path);
    if (!data && device().reachability() != Reachability::None) {
        HttpResponse reply = co_await fetch(addressOn(server, path));
        if (reply.ok) {
            // Saved before the body is moved from, or an emptied text could be stored. If the disk
            // refuses, the caller still gets the data.
            SaveDataInPersistantStorage(path, reply.body);
            data = std::move(reply.body);
        }
    }
    if (!data) data = resources().read(path);
    action(data);
}

// One success is enough, and the remaining sites are not asked. An empty list of sites reports
// false.
Routine probeSites(std::function<void(bool)> action) {
    for (const std::string& site : config().network.probeSites) {
        const HttpResponse reply = co_await fetch(site);
        if (!reply.ok) continue;
        action(true);
        co_return;
    }
    action(false);
}

}  // namespace

// Without the plugin the caller gets an empty Job, and the action inside the routine is not
// called.
Job StartRoutine(Routine routine) {
    if (PluginManager::IsReady()) return PluginManager::Instance->run(std::move(routine));
    log::warn("A routine was dropped: the promotion plugin has not been created");
    return {};
}

void GetDataFromCacheOrInternetOrAssets(std::string server, std::string path, DataAction action) {
    StartRoutine(findData(std::move(server), std::move(path), std::move(action)));
}

void GET(std::string url, ReplyAction action) {
    StartRoutine(SendGetRequest(std::move(url), std::move(action)));
}

Routine SendGetRequest(std::string url, ReplyAction action) {
    const HttpResponse reply = co_await fetch(url);
    // Failed replies are passed on as well, so the action has to look at `ok` itself. An empty
    // action is allowed.
    if (action) action(reply);
}

bool SaveDataInPersistantStorage(std::string_view path, std::string_view bytes) {
    return files().write(path, bytes);
}

bool SaveTextInPersistantStorage(std::string_view path, std::string_view text) {
    return SaveDataInPersistantStorage(path, text);
}

void CheckInternetConnection(std::function<void(bool)> action) {
    StartRoutine(probeSites(std::move(action)));
}

}  // namespace hm::Utilities
