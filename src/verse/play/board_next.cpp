// From a solved verse to the next: the card, the pacing of ads and the survey, and the advance.
#include "ads/ad_network_handler.h"
#include "ads/interstitials.h"
#include "services/surveys/difficulty_survey.h"
#include "services/surveys/survey_form.h"
#include "verse/extras/rate_popup.h"
#include "verse/handoff.h"
#include "verse/menus/entry.h"
#include "verse/play/board.h"
#include "verse/play/board_controls.h"
#include "verse/rules/progress.h"
#include "verse/scenes/card_template.h"

namespace hm::verse {
namespace {

// The frontier moves only to a level that can be opened; false for any other.
bool reachPathLevel(int level) {
    if (level > AfterlockPath || level > TotalPathLevels) return false;
    if (UnlockPath < level) progress::advancePathLevel();
    progress::loadPath();
    return true;
}

}  // namespace

void script::LoadNextLoadPopUp() {
    AdNetworkHandler::dontloadAppopen = true;
    RemoveListener();
    NextLoadPopUp = instantiate(cardTemplate, *cardParent);
    tween::punchScale(*NextLoadPopUp, Vec3(0.9f), 0.5f);
    if (inCategoryMode()) storeSolvedLevel();
}

// A category's level is stored as its card opens, and the path's as the player goes on. One who leaves or
// quits sooner has solved it all the same.
void script::storeSolvedLevel() {
    if (!std::exchange(solveUnstored_, false)) return;
    if (inCategoryMode())
        progress::completeLevel(Selected_Cat, Selected_Level);
    else
        reachPathLevel(CurrentPAthLevel + 1);
}

void script::LoadNextLoad() {
    after(0.6, [this] { LoadNextLoadPopUp2(); });
}

void script::LoadNextLoadPopUp2() {
    clearStrung();
    if (progress::interstitialDue(AdNetworkHandler::CanShowAd(false)))
        LoadInterstitialAds::LoadInterstitial(false);
    ++Selected_Level;
    if (NextLoadPopUp) NextLoadPopUp->destroy();
    ResetDataMainGamePlay();
    // The count goes on without a host, so that one configured later brings the question back.
    if (progress::surveyDue() && hasSurveyHost())
        FeedBackPopUp_insta();
    else
        advance();
}

void script::FeedBackPopUp_insta() {
    const auto survey = [this](Node& parent) -> Node& {
        return difficultySurvey(parent, [this] { FeedBackClose(); });
    };
    FeedBack_PopUp = instantiate(survey, *cardParent);
}

void script::FeedBackClose() {
    if (FeedBack_PopUp) FeedBack_PopUp->destroy();
    advance();
}

void script::advance() {
    if (inPathMode()) return PathCurrentLevel();
    if (Selected_Level > totalLevel) {
        Selected_Level = 1;
        screen->BackToLevel();
        screen->BackToCatFromSubCat();  // the later request wins
    } else if (!openCategoryLevel(Selected_Cat, Selected_Level)) {
        screen->BackToLevel();
    }
}

void script::PathCurrentLevel() {
    const int next = ++CurrentPAthLevel;
    if (!reachPathLevel(next) || !openPathLevel(next)) screen->BackToLevel();
}

void script::rateusPop() {
    if (progress::ratePopupDue()) LoadRateUsPopUp();
}

void script::LoadRateUsPopUp() {
    RateUsPopUp = instantiate(ratePopup, *cardParent);
}

void script::CloserateusPop() {
    if (RateUsPopUp) RateUsPopUp->destroy();
    advance();
}

}  // namespace hm::verse
