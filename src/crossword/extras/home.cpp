/*
 * Runs a home screen and a level map on the progress kept in Prefs: a click stores the current
 * level there, and the buttons and the map read their state from it once, when they start.
 */
#include "crossword/extras/home.h"

#include "crossword/rules/constants.h"
#include "crossword/rules/prefs.h"
#include "platform/core/log.h"
#include "platform/services/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "toolkit/control/config_controller.h"
#include "toolkit/dialogs/dialog_controller.h"
#include "toolkit/utils/cutils.h"

namespace hm::crossword {

void HomeController::OnClick(int index) {
    if (index == FACEBOOK) CUtils::LikeFacebookPage(ConfigController::Config().facebookPageID);
    if (index != PLAY) return;
    // Levels count from 0, so an unlocked level of TOTAL_LEVEL or beyond is brought back to the
    // last one.
    Prefs::SetCurrentLevel(std::min(Prefs::UnlockedLevel(), Const::TOTAL_LEVEL - 1));
    log::info("{}", Prefs::CurrentLevel());
}

void Homescript::onStart() {
    constexpr double kDelay = 0.01;
    if (settings().getString("PrivacyPolicy", "") == "Not") after(kDelay, [this] { showPP(); });
}

void Homescript::showPP() {
    DialogController::instance->ShowDialog(DialogType::PrivacyPolicy, DialogShow::REPLACE_CURRENT);
}

void LevelButton::onStart() {
    // With the frontier at 3, buttons 0 to 2 are passed, 3 is current and the rest are locked;
    // button 3 is labelled "4".
    const int level = node().siblingIndex(), frontier = Prefs::UnlockedLevel();
    node().getBelow<Text>()->text = std::to_string(level + 1);
    image->sprite = level < frontier ? passed : level == frontier ? current : locked;
    node().get<Button>()->setInteractable(level <= frontier);
}

void LevelButton::OnButtonClick() {
    Prefs::SetCurrentLevel(node().siblingIndex());
}

void MapController::onStart() {
    BaseController::onStart();
    CUtils::ShowChildInScrollView(*scrollRect, Prefs::CurrentLevel(), levelContent);
}

}  // namespace hm::crossword
