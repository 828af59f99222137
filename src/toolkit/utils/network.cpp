/*
 * Coroutines on a behaviour fetch the probe address or a picture and report through callbacks.
 * Picture downloads pass through one path: the reply is decoded to prove it is a picture, and then
 * its original bytes are written under the file name taken from the address. Reading goes back
 * through the same name and decoder, so a file that does not decode counts as absent.
 */
#include "toolkit/utils/network.h"

#include <algorithm>

#include "platform/scene/fetch.h"
#include "platform/services/config.h"
#include "platform/services/files.h"
#include "platform/services/image_codec.h"
#include "platform/services/paths.h"

namespace hm::CUtils {
namespace {

constexpr double kSecondsBetweenProbes = 2;

Routine probe(std::function<void(int)> listener) {
    const HttpResponse reply = co_await fetch(config().network.probeAddress);
    // Failure is tested first, so kEmptyAnswer means that the request succeeded but brought no
    // body.
    listener(!reply.ok ? kConnectionError : reply.body.empty() ? kEmptyAnswer : kConnected);
}

Routine probeTwice(std::function<void()> onDisconnected) {
    const HttpResponse first = co_await fetch(config().network.probeAddress);
    // One success at either probe ends the routine silently, so a brief dropout is not reported.
    if (first.ok) co_return;
    co_await seconds(kSecondsBetweenProbes);
    const HttpResponse second = co_await fetch(config().network.probeAddress);
    if (!second.ok) onDisconnected();
}

// The name is unescaped, so it may hold slashes that would lead to another folder.
std::optional<std::string> cacheFile(const std::string& address) {
    const auto url = parseUrl(address);
    if (!url || !isPlainName(url->fileName())) return std::nullopt;
    return url->fileName();
}

std::optional<Bitmap> cachedPicture(const std::string& url) {
    const auto file = cacheFile(url);
    const auto bytes = file ? files().read(*file) : std::nullopt;
    return bytes ? decodeImage(*bytes) : std::nullopt;
}

std::optional<Bitmap> pictureIn(const HttpResponse& reply) {
    return reply.ok ? decodeImage(reply.body) : std::nullopt;
}

bool store(const std::string& url, std::string_view bytes) {
    const auto file = cacheFile(url);
    return file && files().write(*file, bytes);
}

}  // namespace

void CheckConnection(Behaviour& behaviour, std::function<void(int)> connectionListener) {
    behaviour.run(probe(std::move(connectionListener)));
}

void CheckDisconnection(Behaviour& behaviour, std::function<void()> onDisconnected) {
    behaviour.run(probeTwice(std::move(onDisconnected)));
}

// The address and callback are taken by value because the coroutine still needs them after it has
// been suspended, when a caller's temporaries are gone.
Routine LoadPicture(std::string url, std::function<void(const Bitmap&)> callback, int /*width*/,
                    int /*height*/, bool useCached) {
    if (const auto cached = useCached ? cachedPicture(url) : std::nullopt) {
        callback(*cached);
        co_return;
    }
    const HttpResponse reply = co_await fetch(url);
    if (const auto downloaded = pictureIn(reply)) {
        callback(*downloaded);
        // Only bytes that decoded get here, so a failed or unreadable reply never overwrites a
        // good copy.
        store(url, reply.body);
    } else if (const auto cached = cachedPicture(url)) {
        callback(*cached);
    }
}

Routine CachePicture(std::string url, std::function<void(bool)> result) {
    const HttpResponse reply = co_await fetch(url);
    const bool stored = pictureIn(reply) && store(url, reply.body);
    if (result) result(stored);
}

bool IsCacheExists(const std::string& url) {
    const auto file = cacheFile(url);
    return file && files().exists(*file);
}

Sprite CreateSprite(const Bitmap& texture, int width, int height) {
    // Negative sizes become 0 and oversized ones shrink to the texture; an empty part gives an
    // empty sprite.
    Bitmap part(std::clamp(width, 0, texture.width), std::clamp(height, 0, texture.height));
    if (part.empty()) return {};
    // Rows count from the top, so the lower part begins after the rows left out: 30 rows of a
    // 100-row texture start at row 70.
    const int top = texture.height - part.height;
    for (int y = 0; y < part.height; ++y) std::copy_n(&texture.at(0, top + y), part.width, &part.at(0, y));
    return Sprite(std::move(part));
}

}  // namespace hm::CUtils
