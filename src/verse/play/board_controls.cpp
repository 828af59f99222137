/*
 * Runs the board's hint, shuffle and back buttons, which share the switching of its input. A hint
 * is paid for from the stored count or, at zero, by an ad. The ad offer takes input away and
 * HintRewardAds marks it as pending, until the reward or the cancelling gives input back.
 * Shuffling blocks input until the circles have moved, and going back ends the level before the
 * scene changes.
 */
#include "verse/play/board_controls.h"

#include "ads/ad_network_handler.h"
#include "ads/ads_controller.h"
#include "ads/interstitials.h"
#include "platform/core/log.h"
#include "services/transition_manager.h"
#include "theme/widgets.h"
#include "toolkit/audio/sfx_sound.h"
#include "verse/handoff.h"
#include "verse/play/board.h"
#include "verse/play/board_events.h"
#include "verse/play/letter_circle.h"
#include "verse/reward_sources.h"
#include "verse/rules/progress.h"

namespace hm::verse {

void MainGamePlayController::hint() {
    script& board = *script::Instance;
    if (board.HintShowBool || !board.isAsking()) return;
    SFXsound::PlaySound("back button");
    if (progress::hints() > 0) {
        progress::setHints(progress::hints() - 1);
        hint_afterAds();
        // This has to follow hint_afterAds, whose AddListener turns the hint button on again.
        Hint->setEnabled(false);
    } else {
        board.RemoveListener();
        HintRewardAds = true;
        AdNetworkHandler::RewardVideoFrom = inCategoryMode() ? kCategoryHintReward : kPathHintReward;
        AdsController::Instance->LoadWatchRewardAdDialogToUnlockHint(1);
    }
    showHintCount();
}

void MainGamePlayController::hint_afterAds() {
    script* board = script::Instance;
    // The reward can arrive when there is no board or no word being asked, so both are checked
    // before the word is shown.
    if (!board || !board->isAsking()) return;
    board->AddListener();
    board->HintShowBool = true;
    board->screen->mainText->text = board->currentWord();
    tween::punchScale(*board->screen->mainTextGO, Vec3(0.9f), 0.8f);
    events::hintUsed(board->Cur_word + 1);
}

void MainGamePlayController::showHintCount() {
    Node& badge = Hint->node().child(1).setActive(progress::hints() > 0);
    theme::badgeText(badge).text = std::to_string(progress::hints());
}

void MainGamePlayController::RewardedAdSuccessfulHint() {
    // The flag is read and cleared in one step, so that only one of the two ends acts on an offer.
    if (std::exchange(HintRewardAds, false)) hint_afterAds();
    events::logWithMode("Reward Ad Completed");
}

void MainGamePlayController::cancelHintOffer() {
    if (std::exchange(HintRewardAds, false) && script::Instance) script::Instance->AddListener();
}

void MainGamePlayController::Fn_Shuffle() {
    script& board = *script::Instance;
    if (!board.isAsking()) return;
    board.RemoveListener();
    events::shuffled();
    SFXsound::PlaySound("back button");

    // Local places, which hold even if the window is resized meanwhile.
    Vec2 place = board.BlockArray.back()->node().anchoredPosition;
    // Each circle takes the place of the one before it, and the first that of the last: A, B and C
    // go to the old places of C, A and B.
    for (LetterCircle* circle : board.BlockArray) {
        Node& node = circle->node();
        tween::moveAnchoredTo(node, std::exchange(place, node.anchoredPosition), 0.75f)
            .ease(Ease::InCubic)
            .key(node.name)
            .onComplete(board, [&board] { board.AddListener(); });
    }
}

void MainGamePlayController::BackToLevel() {
    // Only the first press goes on, so the ad, the event and the scene change are requested once.
    if (std::exchange(backBool, true)) return;
    SFXsound::PlaySound("back button");
    if (script::Instance) script::Instance->AddListener();
    script::ResetDataMainGamePlay();
    LoadInterstitialAds::LoadInterstitial(false);
    events::wentBack();
    goToScene(inPathMode() ? scene_index::kVersePath : scene_index::kVerseLevels);
}

void MainGamePlayController::BackToCatFromSubCat() {
    leaveThroughAdTo(scene_index::kVerseCategories);
}

void MainGamePlayController::NoInternetConnection_close() {
    log::info("NoInternetConnection_close");
    if (script::Instance) script::Instance->AddListener();
}

}  // namespace hm::verse
