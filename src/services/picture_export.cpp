/*
 * Captures a part of the screen as a bitmap, encodes pictures as PNG, and passes them to the data
 * folder, the share sheet or the gallery. Sharing can work from a written file or from the bitmap
 * itself, so a failed write does not stop it.
 */
#include "services/picture_export.h"

#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "platform/services/activity.h"
#include "platform/services/files.h"
#include "platform/services/gallery.h"
#include "platform/services/image_codec.h"
#include "platform/services/share_sheet.h"
#include "platform/services/wall_clock.h"
#include "platform/ui/view.h"
#include "theme/palette.h"

namespace hm {
namespace {

// An empty PNG counts as a failure and is caught before the write, so it cannot replace an earlier
// file.
bool writePng(const std::string& png, const std::string& file) {
    if (png.empty() || !files().write(file, png)) return false;
    log::info("{} save image", files().locate(file).value_or(file).string());
    return true;
}

}  // namespace

// Callers measure from the bottom of the screen, the captured region from the top. On a screen
// 1920 high, startY 100 and height 500 give a top of 1320 and a bottom of 1820.
Bitmap CaptureScreenshot(float startX, float startY, float width, float height) {
    const float top = world().screen.height - startY - height;
    return captureRegion({{startX, top}, {startX + width, top + height}}, theme::layer::kBanner);
}

std::string SaveScreenshot(float startX, float startY, float width, float height,
                           const std::string& fileName) {
    const std::string file = fileName + ".png";
    return writePicture(CaptureScreenshot(startX, startY, width, height), file) ? file : "";
}

bool writePicture(const Bitmap& picture, const std::string& file) {
    return writePng(encodePng(picture), file);
}

std::string withStoreLinks(std::string_view invitation) {
    return fmt::format("{}\nGoogle play: \n{} \niOS: \n{}", invitation, config().store.androidLink,
                       config().store.iosLink);
}

void sharePicture(PictureShare share) {
    ShareRequest request{.file = share.file, .picture = std::move(share.picture), .text = share.text};
    // An app that is named but not installed is left out of the request, which then goes out as if
    // none had been named.
    if (!share.targetApp.empty() && activity().isInstalled(share.targetApp))
        request.targetApp = share.targetApp;
    // The sheet reports after this call may have ended, so the callback is copied into the lambda
    // and not referred to.
    request.onResult = [onReported = share.onReported](ShareResult result, const std::string& chosenApp) {
        log::info("Share result: {}, selected app: {}", toString(result), chosenApp);
        if (onReported) onReported();
    };
    shareSheet().share(std::move(request));
}

void writeAndSharePicture(PictureShare share) {
    // Once the file is written the bitmap is dropped, and the file alone is shared. If the write
    // fails the bitmap stays, and `file` serves only as its name.
    if (writePicture(share.picture, share.file)) share.picture = {};
    sharePicture(std::move(share));
}

Permission checkGalleryPermission() {
    const Permission permission = gallery().permission();
    switch (permission) {
        case Permission::Granted: log::info("allowed"); break;
        case Permission::Denied: log::info("Not allowed"); break;
        case Permission::ShouldAsk:
            gallery().requestPermission();
            log::info("Asking");
            break;
    }
    return permission;
}

bool saveToGallery(const Bitmap& picture, const std::string& album, const std::string& file) {
    const std::string png = encodePng(picture);
    // The copy is an extra: its failure is not reported, and the result depends on the gallery
    // alone.
    if (!file.empty()) writePng(png, file);
    const auto [year, month, day, hour, minute, second] = toDateTime(wallClock().now());
    const auto name = fmt::format("{}_{}_{}_{}_{}_{}_{}.png", album, year, month, day, hour, minute, second);
    return !png.empty() && gallery().save(album, name, png);
}

}  // namespace hm
