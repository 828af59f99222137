/*
 * Photographs the victory screen to share it or save it. Both routes swap the buttons for the
 * watermark, wait for the frame to end, take the picture and swap back; saving then shows a flash
 * and a notice.
 */
#include "wordsearch/play/share_and_save.h"

#include "ads/ad_network_handler.h"
#include "ads/app_open_ad_service.h"
#include "services/picture_export.h"
#include "toolkit/audio/sfx_sound.h"
#include "wordsearch/play/game_manager.h"

namespace hm::wordsearch {
namespace {

constexpr std::string_view kInvitation =
    "Hey! I solved this interesting word search puzzle and also learned a new verse from the latest "
    "hallowmere. Try and see if you can solve these puzzles. Download and play now: ";

constexpr double kFlashLasts = 0.2, kNoticeLasts = 1;

Bitmap wholeScreen() {
    return CaptureScreenshot(0, 0, world().screen.width, world().screen.height);
}

}  // namespace

void ShareAndSaveImage::onStart() {
    BackBtn = world().find("BackBtn");
    gameName = "Glimfold";
}

// Called in pairs around a capture: true hides the buttons and shows the watermark, false reverses
// it. Both calls hide the flash and the notice.
void ShareAndSaveImage::dressForPicture(bool dressed) {
    const GameManager& game = *GameManager::Instance;
    for (Button* button : {game.saveBtn, game.shareBtn, game.nextBtn}) button->node().setActive(!dressed);
    BackBtn->setActive(!dressed);
    game.waterMark->setActive(dressed);

    // What an earlier save has left on the screen.
    game.Capture_PopUp->setActive(false);
    game.SaveImage_PopUp->setActive(false);
}

void ShareAndSaveImage::ShareImage() {
    logWithLevel("GFD_Victory_Pop_Up", "Share_Button_Clicked");
    run(share());
}

Routine ShareAndSaveImage::share() {
    dressForPicture(true);
    AdNetworkHandler::dontloadAppopen = true;
    // The swap has to be drawn before the screen is read, or the picture would still show the
    // buttons.
    co_await endOfFrame();

    PictureShare picture{.file = gameName + ".png", .picture = wholeScreen()};
    picture.text = withStoreLinks(kInvitation);
    picture.onReported = AppOpenAdService::HandleOnAdClosed;
    writeAndSharePicture(std::move(picture));
    dressForPicture(false);
}

void ShareAndSaveImage::SaveImage() {
    logWithLevel("GFD_Victory_Pop_Up", "Save_Button_Clicked");
    // Without permission nothing is captured, and the player has to press Save again.
    if (checkGalleryPermission() != Permission::Granted) return;
    // An earlier save may still be waiting to hide its flash or notice, and would cut short those
    // of the new one.
    saving_.stop();
    saving_ = run(save());
}

Routine ShareAndSaveImage::save() {
    dressForPicture(true);
    co_await endOfFrame();
    const bool saved = saveToGallery(wholeScreen(), gameName, gameName + ".png");
    dressForPicture(false);

    const GameManager& game = *GameManager::Instance;
    // Shown only after the capture, so that the flash is not in the picture.
    game.Capture_PopUp->setActive(true);
    SFXsound::PlaySound("screenshot sound");
    co_await seconds(kFlashLasts);
    game.Capture_PopUp->setActive(false);

    // The notice appears only if the picture was saved; a failed save still flashes.
    game.SaveImage_PopUp->setActive(saved);
    co_await seconds(kNoticeLasts);
    game.SaveImage_PopUp->setActive(false);
}

}  // namespace hm::wordsearch
