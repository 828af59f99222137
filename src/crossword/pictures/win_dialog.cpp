/*
 * Paces the ads as the dialog is shown, then moves on to the next level or the gallery. The count
 * of wins without an ad is kept in the settings, so it carries over from level to level. The grid,
 * Save and Share use the record held by PuzzleController.
 */
#include "crossword/pictures/win_dialog.h"

#include "ads/interstitials.h"
#include "crossword/pictures/puzzle_controller.h"
#include "crossword/play/level_events.h"
#include "crossword/rules/constants.h"
#include "platform/services/settings.h"
#include "services/transition_manager.h"

namespace hm::crossword {
namespace {

constexpr int kMostWinsWithoutAd = 3;

}  // namespace

void WinDialog::onStart() {
    Dialog::onStart();
    title->text = levelTitle();
}

void WinDialog::Show() {
    Dialog::Show();
    const int wins = settings().getInt(Prefs::kWinsSinceAd, 0);
    // Three wins without an ad store 1, 2 and 3, so the fourth is overdue, whatever the level and
    // CanShowAd say.
    const bool overdue = wins >= kMostWinsWithoutAd;
    const bool due =
        overdue || (Prefs::CurrentLevel() != 0 && enableAd && AdNetworkHandler::CanShowAd(false));
    settings().setInt(Prefs::kWinsSinceAd, due ? 0 : wins + 1);
    if (due && enableAd) LoadInterstitialAds::LoadInterstitial(overdue);
}

void WinDialog::NextClick() {
    Close();
    PlayButton();
    const int next = Prefs::CurrentLevel() + 1;
    Prefs::SetCurrentLevel(next);
    // After the last level, next equals TOTAL_LEVEL and the map opens instead of a board.
    goToScene(next < Const::TOTAL_LEVEL ? scene_index::kCrosswordBoard : scene_index::kCrosswordMap);
}

void WinDialog::GalleryClick() {
    Close();
    PlayButton();
    goToScene(scene_index::kCrosswordGallery);
}

void SetPuzzleblocks::onStart() {
    // Any count but 4 or 9 hides both grids.
    Blocks2_2->setActive(PuzzleController::noOfblocks == 4);
    Blocks3_3->setActive(PuzzleController::noOfblocks == 9);
}

void SetPuzzleblocks::ToSave() {
    saveRewardPicture(PuzzleController::ImageNo, *ShowText);
}

void SetPuzzleblocks::ToShare() {
    // The leading blank is part of the event's name.
    shareRewardPicture(PuzzleController::ImageNo, " Crossword Image Shared");
}

}  // namespace hm::crossword
