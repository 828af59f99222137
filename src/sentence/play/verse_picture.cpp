/*
 * Renders the verse picture off screen and passes it on to be shared or saved. setPicture fills it
 * in; share and, once permission is granted, SaveImagePermissionStatus then call TakeScreenShot,
 * which sizes the camera and starts capture. The two paths part at the end of the frame: with
 * `Toshare` set the bitmap is shared, and otherwise it goes to the `use` callback, which leads to
 * SaveImageHandler::save. Notices go on the canvas and are removed through showFor.
 */
#include "sentence/play/verse_picture.h"

#include "ads/ad_network_handler.h"
#include "ads/app_open_ad_service.h"
#include "platform/core/log.h"
#include "platform/services/gallery.h"
#include "platform/ui/view.h"
#include "sentence/menus/home/quests.h"
#include "services/picture_export.h"
#include "theme/popup.h"

namespace hm::sentence {
namespace {

constexpr char kFile[] = "Strandory/Orvella.png";
constexpr char kAlbum[] = "Mossquill";
constexpr std::string_view kInvitation =
    "Hey! I solved this interesting sentence builder puzzle and also learned a new verse from the latest "
    "hallowmere. Try and see if you can solve these puzzles. Download and play now: ";
constexpr Vec2 kFrameShare{0.9f, 0.8f};
constexpr float kNoteTime = 1, kFlashTime = 0.1f;

Node& canvas() {
    return *ScreenshotHandler::Instance->canvas;
}

}  // namespace

void ScreenshotHandler::setPicture(const Quote& quote, Sprite background) {
    saveImage->sprite = std::move(background);
    verseLabel->text = quote.verse;
    referenceLabel->text = quote.reference;
}

void ScreenshotHandler::share(std::string category) {
    shareCategoryName = std::move(category);
    Toshare = true;
    TakeScreenShot();
}

void ScreenshotHandler::TakeScreenShot(std::function<void(const Bitmap&)> use) {
    // One capture at a time: a second call before the first is made is dropped along with its
    // `use`.
    if (std::exchange(takeSSOnNextFrame, true)) return;

    // A wide window counts only as far as the portrait column.
    const Vec2 scale = world().screen.size() / theme::kReference;
    canvasScaleX = std::min(scale.x, scale.y);
    canvasScaleY = scale.y;
    const Vec2 frame = glm::roundEven(myCamera->node().child(0).size());
    // With both scales at 1.2 and a frame of 1000 by 1500, the picture is 1080 by 1440. The lower
    // bound of 1 keeps a tiny frame from giving a size of 0.
    myCamera->renderOffScreen(
        glm::max(glm::roundEven(Vec2(canvasScaleX, canvasScaleY) * frame * kFrameShare), 1.f));
    run(capture(std::move(use)));
}

Routine ScreenshotHandler::capture(std::function<void(const Bitmap&)> use) {
    co_await endOfFrame();
    // Cleared only after the wait, so that calls made in the meantime are still dropped.
    takeSSOnNextFrame = false;
    Bitmap picture = captureCamera(*myCamera);
    if (std::exchange(Toshare, false)) {
        AdNetworkHandler::dontloadAppopen = true;
        writeAndSharePicture({.file = kFile,
                              .picture = std::move(picture),
                              .text = withStoreLinks(kInvitation),
                              .onReported = AppOpenAdService::HandleOnAdClosed});
        // Earned without looking at how the share went; a save earns it only on success.
        QuestCompletionHandler::earn(kKeepPicture);
    } else if (use) {
        use(picture);
    }
}

void SaveImageHandler::SaveImagePermissionStatus() {
    const Permission permission = checkGalleryPermission();
    if (permission == Permission::Granted) {
        ScreenshotHandler::Instance->TakeScreenShot([this](const Bitmap& picture) { save(picture); });
    } else if (permission == Permission::Denied) {
        log::info("Please Grant Permission");
        showFor(kNoteTime, theme::note(canvas(), "GrantPermission", "Please Grant Permission"));
    }
}

void SaveImageHandler::save(const Bitmap& picture) {
    if (!saveToGallery(picture, kAlbum, kFile))
        return showFor(2 * kNoteTime,
                       theme::note(canvas(), "ImageNotSaved", "The picture could not be saved"));
    log::info("ImageSaved");
    showFor(kFlashTime, theme::flash(canvas(), "ClickEffect"));
    showFor(kNoteTime, theme::note(canvas(), "ImageSaved", "Saved to your gallery"));
    QuestCompletionHandler::earn(kKeepPicture);
}

void SaveImageHandler::showFor(float duration, Node& notice) {
    // The notice may be gone before its time is up, so the reference is tested first.
    after(duration, [notice = Ref(notice)] {
        if (notice) notice->destroy();
    });
}

void TakePermission::onCreate() {
    Instance = this;
    // `doOnce` outlives the scene, so a later TakePermission in the same run does not ask again.
    if (std::exchange(doOnce, false)) gallery().requestPermission();
}

}  // namespace hm::sentence
