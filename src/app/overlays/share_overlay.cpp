/*
 * Opens a sheet over the current screen with the picture and the first line of the text. Sheet
 * keeps the request and notes in chosen_ the last action that succeeded. Copying or opening leaves
 * the sheet up, and only close() reports the outcome: Shared with the action's name, or NotShared
 * if nothing succeeded.
 */
#include "app/overlays/share_overlay.h"

#include "platform/core/strings.h"
#include "platform/desktop/other_apps.h"
#include "platform/services/files.h"
#include "platform/services/image_codec.h"
#include "platform/services/services.h"
#include "platform/services/toasts.h"
#include "platform/ui/input.h"
#include "theme/page.h"
#include "theme/popup.h"

namespace hm::app {
namespace {

class Sheet : public Behaviour {
public:
    explicit Sheet(ShareRequest request) : request_(std::move(request)) {}

    void copyText() {
        const bool copied = desktop::copyToClipboard(request_.text);
        toasts().show(copied ? "The text is on the clipboard" : "The text could not be copied");
        if (copied) chosen_ = "clipboard";
    }

    void openPicture() {
        // A request without a picture in memory relies on the file being there already, so nothing
        // is written over it.
        const bool onDisk =
            request_.picture.empty() || files().write(request_.file, encodePng(request_.picture));
        const auto file = files().locate(request_.file);
        if (onDisk && file && desktop::openPicture(*file))
            chosen_ = "viewer";
        else
            toasts().show("The picture could not be opened");
    }

    void close() {
        node().destroy();
        if (!request_.onResult) return;
        // Copies both members, because the sheet is already destroyed when this runs.
        deferToNextFrame([report = request_.onResult, chosen = chosen_] {
            report(chosen.empty() ? ShareResult::NotShared : ShareResult::Shared, chosen);
        });
    }

private:
    ShareRequest request_;
    std::string chosen_;
};

Bitmap pictureOf(const ShareRequest& request) {
    if (!request.picture.empty()) return request.picture;
    // A file that is missing or cannot be decoded gives an empty bitmap, so the sheet still opens.
    return decodeImage(files().read(request.file).value_or("")).value_or(Bitmap{});
}

}  // namespace

void ShareOverlay::share(ShareRequest request) {
    Node& canvas = theme::overlayCanvas("ShareSheet", theme::layer::kShareSheet);
    canvas.keepAcrossScenes();
    auto popup = theme::popup(canvas, "Sheet", {.title = "Share", .sortingOrder = theme::layer::kShareSheet});
    popup.row("Picture", 400).add<Image>(Sprite(pictureOf(request)), Image::Fit::Contain, 16);
    TextStyle verbatim = theme::plain(26);
    verbatim.tags = false;
    // Only the opening line: the store links after it are long, or empty where none is configured.
    const std::string_view text = trim(request.text);
    // Without a line break find() returns npos, and substr() then takes the whole text.
    popup.paragraph("Message", std::string(trim(text.substr(0, text.find('\n')))), verbatim);

    // Moves the request away, so the picture and the text view, which points into it, must be used
    // before this.
    Sheet& sheet = canvas.add<Sheet>(std::move(request));
    popup.mainButton("CopyText", "Copy text", 24).onClick(sheet, &Sheet::copyText);
    popup.quietButton("OpenPicture", "Open picture").onClick(sheet, &Sheet::openPicture);
    popup.close->onClick(sheet, &Sheet::close);
    canvas.add<BackKeyCatcher>([&sheet] { sheet.close(); });
}

}  // namespace hm::app
