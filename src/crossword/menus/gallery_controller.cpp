/*
 * Shows the reward pictures as thumbnails and opens an unlocked one in a zooming viewer. At the
 * start each thumbnail is named after its picture's number, and a click reads the number back from
 * the name. The picture opened last is remembered, and Save and Share act on it. Closing shrinks
 * the viewer first and hides it when the shrinking is done.
 */
#include "crossword/menus/gallery_controller.h"

#include "crossword/rules/prefs.h"
#include "platform/core/strings.h"
#include "platform/motion/tween.h"
#include "platform/services/settings.h"
#include "platform/ui/pointer.h"
#include "platform/ui/text.h"
#include "services/transition_manager.h"
#include "toolkit/audio/sfx_sound.h"

namespace hm::crossword {
namespace {

constexpr float kZoomSeconds = 0.2f;

Tween scaleObject(Node& object, bool zoom) {
    tween::killAll(object);
    // Opening grows from nothing each time; closing shrinks from whatever scale the object has.
    if (zoom) object.scale = Vec3(0);
    return tween::scaleTo(object, Vec3(zoom ? 1 : 0), kZoomSeconds);
}

}  // namespace

bool GalleryController::isOpen(int picture) {
    // Pictures count from 1 and the table from 0. With an entry of 4, an unlocked level of 3 keeps
    // the picture shut and 4 opens it.
    return Prefs::UnlockedLevel() >= FinalImageNo.at(picture - 1);
}

void GalleryController::onStart() {
    if (!settings().has(Prefs::kPicturesCompleted)) settings().setInt(Prefs::kPicturesCompleted, 0);
    for (int picture = 1; picture <= kPictureCount; ++picture) {
        Node& thumbnail = ContentObj->child(picture - 1);
        thumbnail.name = fmt::format("img_{}", picture);
        thumbnail.get<Image>()->sprite =
            isOpen(picture) ? pictureThumbnail(picture) : Sprite("PuzzleImages/Empty image icon");
        Node& lock = thumbnail.child(0).setActive(!isOpen(picture));
        lock.get<Text>()->text = fmt::format("Image unlocks at level {}", FinalImageNo[picture - 1]);
    }
}

void GalleryController::OnImageClick() {
    const int picture = numberInName(pointerEvents().selected()->name).value();
    // onStart does not disable locked thumbnails, so their clicks end here.
    if (!isOpen(picture)) return;
    viewed_ = picture;
    ImagePanel->setActive(true);
    OriginalImage->sprite = wholePicture(picture);
    scaleObject(ImagePanel->child(0), true);
    SFXsound::PlaySound("back button");
}

void GalleryController::OnClick_Close() {
    scaleObject(ImagePanel->child(0), false).onComplete(this, [this] { closeImage(); });
    SFXsound::PlaySound("back button");
}

void GalleryController::OnClick_Save() {
    saveRewardPicture(viewed_, *ShowText);
}

void GalleryController::OnClick_Share() {
    shareRewardPicture(viewed_, "Crossword Image Shared");
}

void GalleryController::OnBackClick() {
    SFXsound::PlaySound("back button");
    goToScene(scene_index::kCrosswordBoard);
}

}  // namespace hm::crossword
