/*
 * Seeds the settings that the games, the rating question and the e-mail registration expect to
 * find, leaving a returning player's values as they are.
 */
#include "shell/first_run_defaults.h"

#include "ads/ads_controller.h"
#include "platform/services/settings.h"
#include "services/rate_us.h"
#include "verse/rules/progress.h"

namespace hm {

void writeFirstRunDefaults() {
    verse::progress::writeDefaults(AdsController::BiblePathUnlockLevels);
    settings().setIfAbsent(RateUsController::kAnswerKey, "NotRate");
    settings().setIfAbsent("EmailRegistration", "no");
    settings().setIfAbsent("GlimfoldCurrentLevel", 1);
    settings().setIfAbsent("QTN_LevelsCompleted", "0_0_0_0_0_0");
}

}  // namespace hm
