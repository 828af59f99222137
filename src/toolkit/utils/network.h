// CUtils: the connectivity probe, and pictures that are downloaded once and kept in the data folder.
// Everything here ends without a callback when the behaviour that runs it does.
#pragma once

#include <functional>
#include <string>

#include "platform/core/bitmap.h"
#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"

namespace hm::CUtils {

enum ConnectionResult { kConnected = 0, kConnectionError = 1, kEmptyAnswer = 2 };

// Fetches the configured probe address, and reports one ConnectionResult.
void CheckConnection(Behaviour& behaviour, std::function<void(int)> connectionListener);

// Calls the listener only when two probes, two seconds apart, both fail.
void CheckDisconnection(Behaviour& behaviour, std::function<void()> onDisconnected);

// Hands over the cached copy if it is wanted, else the download, else the cached copy after all; with none
// that decodes, nothing. The picture comes at its own size, whatever size was expected.
//
// The cache goes by the file name in the address. An address without a plain one is never cached.
Routine LoadPicture(std::string url, std::function<void(const Bitmap&)> callback, int width, int height,
                    bool useCached = true);

// Downloads into the cache, and reports whether a picture is now stored.
Routine CachePicture(std::string url, std::function<void(bool)> result = nullptr);

bool IsCacheExists(const std::string& url);

// The lower-left `width` by `height` of the texture, or as much of that as there is.
Sprite CreateSprite(const Bitmap& texture, int width, int height);

}  // namespace hm::CUtils
