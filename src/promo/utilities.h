// The plugin's network and file operations. Their routines run on the plugin's object, so an action may be
// called after its screen has closed: it must capture only checked handles. Without a plugin nothing runs.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/scene/scheduler.h"
#include "platform/services/http.h"

namespace hm::Utilities {

using DataAction = std::function<void(const std::optional<std::string>&)>;
using ReplyAction = std::function<void(const HttpResponse&)>;

Job StartRoutine(Routine routine);

// From the data folder, else from the server (and then kept), else from the package, else nothing. A path
// that would leave its folder gives nothing.
void GetDataFromCacheOrInternetOrAssets(std::string server, std::string path, DataAction action);

// GET starts at once; SendGetRequest is the same request as a step of the caller's own routine.
void GET(std::string url, ReplyAction action);
Routine SendGetRequest(std::string url, ReplyAction action);

// False when the path would leave the data folder, or the disk refuses.
bool SaveDataInPersistantStorage(std::string_view path, std::string_view bytes);
bool SaveTextInPersistantStorage(std::string_view path, std::string_view text);

// Tries the configured probe sites in turn, until one answers.
void CheckInternetConnection(std::function<void(bool)> action);

}  // namespace hm::Utilities
