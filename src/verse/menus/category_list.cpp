/*
 * Runs the category list: a tap opens a category, or offers a rewarded ad first when its lock is
 * showing. The tapped button stays in ClickedObject while the ad runs, and the reward then clears
 * the lock, redraws the locks and opens that category. Locks and ticks go by a button's position
 * but taps by the number in its name, so the two must agree.
 */
#include "verse/menus/category_list.h"

#include "ads/ad_network_handler.h"
#include "ads/ads_controller.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/ui/button.h"
#include "services/analytics.h"
#include "services/surveys/newsletter.h"
#include "services/transition_manager.h"
#include "toolkit/audio/sfx_sound.h"
#include "verse/handoff.h"
#include "verse/menus/entry.h"
#include "verse/reward_sources.h"
#include "verse/rules/progress.h"

namespace hm::verse {

void Cat_Selector::onStart() {
    if (EmailRegistration::Instance) EmailRegistration::Instance->hideIfRegistered();
    for (int category = 1; category <= kCategoryCount; ++category) {
        // Categories count from 1 and children from 0: category 38 is child 37, so the parent
        // needs at least 38 children.
        Node& button = _categoryContentParent->child(category - 1);
        button.get<Button>()->onClick(*this, &Cat_Selector::OnClickCategoryButton);
        button.child(1).setActive(progress::isFinished(category));
    }
    showLocks();
}

void Cat_Selector::showLocks() {
    for (int category = 1; category <= kCategoryCount; ++category)
        _categoryContentParent->child(category - 1).child(0).setActive(progress::isLocked(category));
}

void Cat_Selector::OnClickCategoryButton() {
    ClickedObject = pointerEvents().selected();
    log::info("{}", ClickedObject->name);
    // The lock as drawn decides, not the stored flag, so showLocks has to run after a flag
    // changes.
    if (!ClickedObject->child(0).isActive()) return openCategory();
    AdNetworkHandler::RewardVideoFrom = kCategoryReward;
    AdsController::Instance->LoadWatchRewardAdDialogToUnlockCategory();
}

void Cat_Selector::AfterViewedCatRewardAd() {
    // The reward carries no category of its own; without a remembered tap there is nothing to
    // unlock.
    if (!ClickedObject) return;
    SetLevelCompValue(numberInName(ClickedObject->name).value(), "0");
    showLocks();
    openCategory();
}

void Cat_Selector::SetLevelCompValue(int GameNo, std::string_view Value) {
    progress::setLocked(GameNo, Value == "1");
}

void Cat_Selector::openCategory() {
    Selected_Cat = numberInName(ClickedObject->name).value();
    // A finished category leads to its level list. Any other goes straight to the next level: with
    // 4 completed, level 5 opens. The sound and the event follow only if that level could be
    // loaded.
    if (progress::isFinished(Selected_Cat)) {
        totalLevel = progress::levelCount(Selected_Cat);
        Selected_Level = 1;
        goToScene(scene_index::kVerseLevels);
    } else if (openCategoryLevel(Selected_Cat, progress::completedLevels(Selected_Cat) + 1)) {
        SFXsound::PlaySound("back button");
        InitAnalytics::LogAnalytics("Category Opened ", "Category Name", titleOf(Selected_Cat));
    }
}

void Cat_Selector::BackToHome() {
    SFXsound::PlaySound("back button");
    goToScene(scene_index::kGameSelection);
}

}  // namespace hm::verse
