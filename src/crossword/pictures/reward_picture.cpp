/*
 * Builds the paths of the packaged pictures and carries out saving and sharing for the win dialog
 * and the gallery. Saving checks the permission, writes to the album, and only then logs the event
 * and says so. Sharing logs first and then hands over the picture with a text. Notices clear
 * themselves by a timer that a newer notice restarts.
 */
#include "crossword/pictures/reward_picture.h"

#include "ads/ad_network_handler.h"
#include "ads/app_open_ad_service.h"
#include "platform/ui/text.h"
#include "services/analytics.h"
#include "services/picture_export.h"
#include "toolkit/audio/sfx_sound.h"

namespace hm::crossword {
namespace {

constexpr float kNoticeSeconds = 1;

// Part 2 of picture 3 is "PuzzleImages/image_3/2".
Sprite pictureFile(int picture, std::string_view name) {
    return fmt::format("PuzzleImages/image_{}/{}", picture, name);
}

void logPictureEvent(std::string_view event, int picture) {
    InitAnalytics::LogAnalytics(event, "Image No", std::to_string(picture));
}

}  // namespace

Sprite wholePicture(int picture) {
    return pictureFile(picture, "Original");
}

Sprite pictureThumbnail(int picture) {
    return pictureFile(picture, "Thumbnail");
}

Sprite picturePart(int picture, int part) {
    return pictureFile(picture, std::to_string(part));
}

void ShortNotice::showtext(std::string text) {
    node().get<Text>()->text = std::move(text);
    // Without this, a notice given 0.6 s after another would be wiped after 0.4 s by the earlier
    // timer.
    removal_.stop();
    removal_ = after(kNoticeSeconds, [this] { removeText(); });
}

void ShortNotice::removeText() {
    node().get<Text>()->text.clear();
}

void saveRewardPicture(int picture, ShortNotice& notice) {
    const Permission permission = checkGalleryPermission();
    // Only an outright denial is explained; any other state short of Granted ends the save without
    // a word.
    if (permission == Permission::Denied) notice.showtext("Take storage Permission in App Setting");
    if (permission != Permission::Granted) return;

    // Only a picture that reached the album counts as saved.
    if (!saveToGallery(wholePicture(picture).bitmap(), "LatticorPuzzle"))
        return notice.showtext("The image could not be saved");
    logPictureEvent("Crossword Image Saved", picture);
    notice.showtext("Image saved");
    SFXsound::PlaySound("screenshot sound");
}

void shareRewardPicture(int picture, std::string_view event) {
    // Set before sharePicture so that it already holds when sharing begins.
    AdNetworkHandler::dontloadAppopen = true;
    logPictureEvent(event, picture);
    sharePicture({.file = "Image.png",
                  .picture = wholePicture(picture).bitmap(),
                  .text = QuoteShareMessage(),
                  .onReported = AppOpenAdService::HandleOnAdClosed});
    SFXsound::PlaySound("back button");
}

std::string QuoteShareMessage() {
    return withStoreLinks(
        "Hey! I solved this interesting crossword and also learned a new verse from the latest hallowmere. "
        "Try it and see if you can solve the crosswords. Download and play now: ");
}

}  // namespace hm::crossword
