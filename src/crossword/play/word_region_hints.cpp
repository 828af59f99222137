// The board's two kinds of help: a hint opens the next letter, and tap-to-reveal the one the player chooses.
#include "ads/ads_controller.h"
#include "crossword/play/game_state.h"
#include "crossword/play/level_events.h"
#include "crossword/play/main_controller.h"
#include "crossword/play/word_region.h"
#include "crossword/rules/allowance.h"
#include "crossword/rules/prefs.h"
#include "toolkit/audio/sfx_sound.h"
#include "toolkit/widgets/toast.h"

namespace hm::crossword {
namespace {

// Both buttons test the stored allowance first. When nothing is left, the ad dialog is offered
// with the amount an ad grants; otherwise the help is given and charge() logs the use, takes one
// off and has the main controller refresh its count. HintClick also stores the board and the
// level's hint total, while PickBoxClick only switches on a mode.
constexpr float kPromptSeconds = 2;

void offerRefill(const Allowance& allowance) {
    AdNetworkHandler::RewardVideoFrom = allowance.rewardTag;
    if (AdsController::Instance)
        AdsController::Instance->LoadWatchRewardAdDialogToUnlockHint(allowance.refill);
}

void charge(const Allowance& allowance, std::string_view event) {
    logLevelEvent(event);
    allowance.spend();
    MainController::instance->SethintData();
}

}  // namespace

void WordRegion::HintClick() {
    if (kHints.left() < 1) {
        // With every entry finished there is nothing to open, so no hint is charged.
        offerRefill(kHints);
    } else if (LineWord* line = firstUnfinished()) {
        line->ShowHint();
        CheckGameComplete();
        Prefs::AddToNumHint(Prefs::CurrentLevel());
        charge(kHints, "Crossword Hint used");
    }
    SFXsound::PlaySound("back button");
}

void WordRegion::PickBoxClick() {
    if (kTapsToReveal.left() < 1) {
        offerRefill(kTapsToReveal);
    } else {
        Toast::instance->ShowMessage("Tap on a box to open it", kPromptSeconds);
        // exchange() returns the old value: if the mode was already on, the prompt shows again but
        // no second use is charged.
        if (std::exchange(GameState::enablePickBox, true)) return;
        charge(kTapsToReveal, "Crossword Tap On Box used");
    }
    SFXsound::PlaySound("back button");
}

}  // namespace hm::crossword
