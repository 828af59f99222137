/*
 * Labels and colours the buttons of the path map, answers clicks on them, and offers an ad for the
 * levels still locked. Two limits govern both colours and clicks: CurrentPAthLevel, set from
 * UnlockPath when the map starts, and AfterlockPath, the last open level. A click opens a level,
 * shows a toast or offers the ad, according to where its number falls between them. After the ad
 * the open limit is stored and reloaded, and the buttons are coloured again.
 */
#include "verse/menus/path_map.h"

#include "ads/ad_network_handler.h"
#include "ads/ads_controller.h"
#include "ads/interstitials.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/services/toasts.h"
#include "services/transition_manager.h"
#include "theme/popup.h"
#include "toolkit/audio/sfx_sound.h"
#include "verse/handoff.h"
#include "verse/menus/entry.h"
#include "verse/reward_sources.h"
#include "verse/rules/progress.h"

namespace hm::verse {

void RandomLevelController::onStart() {
    progress::loadPath();
    CurrentPAthLevel = UnlockPath;
    log::info("After Lock Path : {}", AfterlockPath);
    CurrentLevelSprite->setParent(&button(CurrentPAthLevel));

    // Levels count from 1. RandomLevelClicked later reads the number back out of the name written
    // here, so the name must keep its digits. Level 99 gets size 50, level 100 gets 45 and level
    // 1000 gets 34.
    for (int level = 1; level <= TotalPathLevels; ++level) {
        Text& label = *button(level).child(0).get<Text>();
        label.text = std::to_string(level);
        label.style.size = level < 100 ? 50 : level < 1000 ? 45 : 34;
        button(level).name = "Level_" + label.text;
    }
    colorButtons();
}

void RandomLevelController::colorButtons() {
    for (int level = 1; level <= TotalPathLevels; ++level) {
        const bool locked = level > AfterlockPath;
        button(level).get<Image>()->color = locked                      ? levelNotPlayColor
                                            : level <= CurrentPAthLevel ? unlockColor
                                                                        : lockColor;
        button(level).child(0).get<Text>()->color = locked ? theme::kPaper : theme::kInk;
    }
}

// With 120 reached and 150 open, level 120 is played, 130 gets the toast and 160 the ad offer. The
// selected node must carry a number in its name.
void RandomLevelController::RandomLevelClicked() {
    const int level = numberInName(pointerEvents().selected()->name).value();
    if (level <= CurrentPAthLevel) {
        SFXsound::PlaySound("back button");
        if (!openPathLevel(level)) CurrentPAthLevel = UnlockPath;
    } else if (level > AfterlockPath) {
        AdNetworkHandler::RewardVideoFrom = kPathReward;
        AdsController::Instance->LoadWatchRewardAdDiaglogToUnlockLevels(kLevelsPerAd);
    } else {
        SFXsound::PlaySound("Pmwrongsound");
        toasts().show(fmt::format("Play on from level {} to reach this one", CurrentPAthLevel));
    }
}

// With 150 levels open this stores 200. loadPath has to follow the store and come before
// colorButtons, which reads AfterlockPath.
void RandomLevelController::AfterViewedPathRewardAd() {
    progress::setOpenPathLevels(AfterlockPath + kLevelsPerAd);
    progress::loadPath();
    log::info("After Viewed Path Reward Ad : {}", AfterlockPath);
    colorButtons();
}

void RandomLevelController::backtoMain() {
    leaveThroughAdTo(scene_index::kGameSelection);
}

std::string RandomLevelController::GetRewardAdText() {
    return fmt::format("Unlock levels {} to {}", AfterlockPath + 1, AfterlockPath + kLevelsPerAd);
}

Node& pathRewardAdsdialog::build(Node& parent) {
    auto popup = theme::popup(
        parent, "PathRewardAdsDialog",
        {.title = "More of the path", .symbol = "lock_open", .sortingOrder = theme::layer::kPrompt});
    auto& dialog = popup.root.add<pathRewardAdsdialog>();
    // Left blank here, since onStart fills it from the limit of that moment: with 150 open it
    // reads "Unlock levels 151 to 200".
    dialog.Txt = popup.paragraph("Txt", "");
    popup.mainButton("WatchBtn", "Watch an ad").onClick(dialog, &pathRewardAdsdialog::ShowReward);
    popup.close->onClick(dialog, &pathRewardAdsdialog::CloseInternetDialog);
    return popup.root;
}

void pathRewardAdsdialog::ShowReward() {
    node().destroy();
    AdNetworkHandler::RewardVideoFrom = kPathReward;
    AdNetworkHandler::ShowRewardBasedVideoAd();
}

}  // namespace hm::verse
