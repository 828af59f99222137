/*
 * Ties the tag of each rewarded ad to the calls that follow it. Category and path grants go to a
 * menu's current Instance, while hint grants and cancellations go to handlers of
 * MainGamePlayController.
 */
#include "verse/reward_sources.h"

#include "verse/menus/category_list.h"
#include "verse/menus/path_map.h"
#include "verse/play/board_controls.h"
#include "verse/play/board_events.h"

namespace hm::verse {

RewardSource categoryReward() {
    return {.tag = kCategoryReward, .onGrant = [] {
                // Instance is tested when the reward arrives, not when the record is built, since
                // the menu may be gone by then.
                if (Cat_Selector::Instance) Cat_Selector::Instance->AfterViewedCatRewardAd();
            }};
}

RewardSource hintReward(std::string tag) {
    return {.tag = std::move(tag),
            .onDisplay = [] { events::logWithMode("Reward ad Displayed"); },
            .onGrant = MainGamePlayController::RewardedAdSuccessfulHint,
            .onCancel = MainGamePlayController::cancelHintOffer};
}

RewardSource pathReward() {
    return {.tag = kPathReward, .onGrant = [] {
                if (RandomLevelController::Instance)
                    RandomLevelController::Instance->AfterViewedPathRewardAd();
            }};
}

}  // namespace hm::verse
