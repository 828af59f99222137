/*
 * Plays the win dialog's picture sequence. onStart loads the parts and the whole picture, shows
 * the parts already won and sets a timer for RevealNextPart, which is called again after each
 * punch until the list is used up. If the picture is then complete, the whole fades in over its
 * parts before the buttons are freed; otherwise they are freed at once.
 */
#include "crossword/pictures/puzzle_controller.h"

#include "crossword/pictures/reward_picture.h"
#include "crossword/rules/prefs.h"
#include "platform/scene/world.h"
#include "platform/services/settings.h"
#include "theme/palette.h"
#include "toolkit/audio/sfx_sound.h"

namespace hm::crossword {
namespace {

constexpr float kFirstPartDelay = 0.5f, kPunch = 3, kPunchSeconds = 0.5f, kJoinSeconds = 0.6f;
constexpr int kRestingOrder = theme::layer::kPopup + 1, kArrivingOrder = theme::layer::kPopup + 50;

}  // namespace

void PuzzleController::onStart() {
    for (int number = 1; number <= noOfblocks; ++number) {
        Image& image = *world().find(fmt::format("Part_{}", number))->get<Image>();
        image.sprite = picturePart(ImageNo, number);
        image.setEnabled(false);
        OriginalPos.push_back(image);
    }
    OriginalImage = world().find("Origonal")->get<Image>();
    OriginalImage->sprite = wholePicture(ImageNo);
    OriginalImage->color.a = 0;

    // Level 4 with the frontier at 5 counts as newly won and keeps its earlier parts in colour;
    // level 2 gives 3, not 5, and turns them grey.
    const bool replayed = Prefs::CurrentLevel() + 1 != Prefs::UnlockedLevel();
    for (int number : ArrayVisiblePart) {
        part(number).setEnabled(true);
        part(number).grey = replayed;
    }

    // Saving and sharing give the whole picture away, so they wait until it has been won.
    setButtonsClickable(false);
    // A frontier picture of 3 means that 1 and 2 are won already.
    const bool won = FinalImage || ImageNo < settings().getInt(Prefs::kFrontierPicture, 0);
    Savebtn->node().setActive(won);
    Sharebtn->node().setActive(won);
    after(kFirstPartDelay, [this] { RevealNextPart(); });
}

void PuzzleController::RevealNextPart() {
    // The part that has just landed drops back to the others' order, so the next one arrives above
    // it.
    for (Image* image : OriginalPos) image->node().sortingOrder = kRestingOrder;
    if (count == ArrayToTween.size()) {
        count = 0;
        return FinalImage ? joinPicture() : setButtonsClickable(true);
    }
    Image& next = part(ArrayToTween[count++]);
    next.setEnabled(true);
    next.node().sortingOrder = kArrivingOrder;
    SFXsound::PlaySound("ImagePieceAppear1");
    tween::punchScale(next.node(), Vec3(kPunch), kPunchSeconds).onComplete(this, [this] {
        RevealNextPart();
    });
}

void PuzzleController::joinPicture() {
    // The record only rises: joining picture 2 again after 5 leaves it at 5.
    if (settings().getInt(Prefs::kPicturesCompleted, 0) < ImageNo)
        settings().setInt(Prefs::kPicturesCompleted, ImageNo);
    tween::fadeTo(*OriginalImage, 1, kJoinSeconds).onComplete(this, [this] { imageFadeOut(); });
    celebration->setActive(true);
    SFXsound::PlaySound("imageJoined");
}

void PuzzleController::setButtonsClickable(bool clickable) {
    for (Button* button : {Savebtn, NextBtn, Sharebtn, Gallerybtn}) button->setInteractable(clickable);
}

}  // namespace hm::crossword
