/*
 * Drives the whole game through what is on the screen, with waits on a condition between the taps.
 * await() carries these waits and throws once the limit passes, so a game that is stuck ends the
 * test at that step. A change of scene counts as done only when the transition has also uncovered
 * the screen.
 */
#include "tests/journeys/journey.h"

#include "app/application.h"
#include "platform/services/settings.h"
#include "platform/ui/button.h"
#include "services/transition_manager.h"

namespace hm::test {

Journey::Journey(StageOptions options) : TestStage(std::move(options), app::start) {}

void Journey::await(std::string_view what, const std::function<bool()>& condition, double limit) {
    if (!waitUntil(condition, limit))
        throw std::runtime_error(fmt::format("waited in vain for {} in \"{}\"", what, sceneName()));
}

void Journey::reachGameSelection() {
    await("the intro to end", [] { return !isShown("FirstScreen"); });
    if (settings().getString("PrivacyAgreey", "") == "NotDone") {
        tap("PrivacyToggle");
        tap("PrivacyAccept");
    }
    tap("PlayButton");
    waitForScene("GameSelection");
}

void Journey::waitForScene(std::string_view name) {
    await(name, [name] { return sceneName() == name && !TransitionManager::instance->isCovering(); });
}

bool Journey::closeInterruptions() {
    bool closed = false;
    for (const char* name : {"FullScreenAd", "RateUsDialog"}) {
        if (!isShown(name)) continue;
        await("the transition", [] { return !TransitionManager::instance->isCovering(); });
        // Searched for below the dialog itself, as another panel may have a button of the same
        // name.
        tap(centreOf(*object(name).find("CloseBtn")));
        frame();  // in which the ad's close is reported
        closed = true;
    }
    return closed;
}

void Journey::answerPrompt(bool yes) {
    // isShown() comes first so that the button is not looked up before the prompt is there.
    await("the prompt", [] { return isShown("AdYes") && object("AdYes").get<Button>()->accepts(); });
    tap(yes ? "AdYes" : "AdNo");
    await("the prompt to close", [] { return !isShown("AdYes"); });
}

void Journey::watchRewardedAd() {
    answerPrompt(true);
    await("the reward", [] { return isShown("AdContinue"); });
    tap("AdContinue");
    frame();
}

}  // namespace hm::test
