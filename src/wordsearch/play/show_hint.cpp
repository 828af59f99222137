/*
 * Spends, earns and displays hints. The count is written to storage at each change, and the
 * button's picture doubles as its state: ready, resting while a hint is on the grid, or offering
 * an advert when none are left.
 */
#include "wordsearch/play/show_hint.h"

#include "ads/ads_controller.h"
#include "platform/motion/tween.h"
#include "theme/palette.h"
#include "toolkit/audio/sfx_sound.h"
#include "wordsearch/play/game_manager.h"

namespace hm::wordsearch {

void ShowHint::onStart() {
    Instance = this;
    hintCount = storedHints();
    changeHintSprite();
}

void ShowHint::hintButtonClicked() {
    logWithLevel("GFD_Hint_Button_Clicked", "Level_Number");
    if (hintCount > 0) {
        // While the button rests, a press spends nothing.
        if (BtnImage == Picture::hint_on) useHint();
        return;
    }
    logWithLevel("GFD_Hint_Button_Clicked", "Show_Reward_Ad");
    AdNetworkHandler::RewardVideoFrom = kRewardSource;
    if (AdsController::Instance) AdsController::Instance->LoadWatchRewardAdDialogToUnlockHint(1);
}

void ShowHint::useHint() {
    const GameManager& game = *GameManager::Instance;
    if (game.hintBlocksList.empty()) return;
    SFXsound::PlaySound("locked level sound");

    // The front entry is the first cell of the earliest listed word still hidden.
    Node& cell = *game.hintBlocksList.front();
    cell.get<Image>()->sprite = game.hintSprite;
    // Cells are created with a clear colour, so the sprite would stay invisible without this.
    cell.get<Image>()->color = kWhite;
    tween::punchScale(cell, cell.scale * 0.35f, 0.4f, 1, 0).loop(2);

    storeHints(--hintCount);
    // With hints left, the button rests until the marked word is found and drawLine calls
    // changeHintSprite.
    show(hintCount > 0 ? Picture::hint_off : Picture::hint_Ad);
}

void ShowHint::RewardHint() {
    storeHints(++hintCount);
    show(Picture::hint_on);
}

void ShowHint::changeHintSprite() {
    show(hintCount > 0 ? Picture::hint_on : Picture::hint_Ad);
}

void ShowHint::show(Picture picture) {
    BtnImage = picture;
    const bool resting = picture == Picture::hint_off, offersAd = picture == Picture::hint_Ad;
    node().get<Image>()->color = resting ? theme::kSand : theme::kPaper;
    symbol->text = offersAd ? "ondemand_video" : resting ? "lightbulb_outline" : "lightbulb";
    symbol->color = resting ? theme::kSoftInk : theme::kInk;
    hintText->text = offersAd ? "" : std::to_string(hintCount);
    // Hides the count's whole badge, not just its text.
    hintText->node().parent()->alpha = offersAd ? 0 : 1;
}

// The reward may arrive when no hint button is live. It then goes straight to storage, where the
// next onStart reads it.
void grantRewardedHint() {
    if (ShowHint::Instance && ShowHint::Instance->isLive())
        ShowHint::Instance->RewardHint();
    else
        storeHints(storedHints() + 1);
}

}  // namespace hm::wordsearch
