/*
 * Works through the numbered backgrounds in a single routine, waiting for one download to end
 * before the next begins. A reply is turned into PNG away from the frame and written only if it
 * was a picture, so bad replies leave no file to be skipped next time.
 */
#include "services/downloads/bg_downloader.h"

#include "platform/core/log.h"
#include "platform/scene/fetch.h"
#include "platform/scene/in_background.h"
#include "platform/services/files.h"
#include "services/downloads/outside_picture.h"
#include "services/downloads/picture_server.h"

namespace hm {
namespace {

constexpr int kLastExtraBackground = 30;

// `name` is taken by value because it is still needed after the routine has been suspended.
Routine download(std::string name) {
    HttpResponse reply = co_await fetch(onPictureServer(name));
    if (!reply.ok) {
        log::warn("{} was not downloaded: {}", name, reply.error);
        co_return;
    }
    const std::string png = co_await inBackground(convertToPng, std::move(reply.body));
    if (png.empty())
        log::warn("{} is not a picture", name);
    else
        files().write(name, png);
}

Routine downloadMissing() {
    for (int number = kFirstExtraBackground; number <= kLastExtraBackground; ++number) {
        const std::string name = backgroundFileName(number);
        if (files().exists(name))
            log::info("Image Already Exist in device");
        else
            co_await download(name);
    }
}

}  // namespace

void BgDownloader::onStart() {
    run(downloadMissing());
}

}  // namespace hm
