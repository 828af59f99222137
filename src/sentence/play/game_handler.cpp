/*
 * Runs a level from the first tap to the complete panel, along with its hints, tutorial and ad
 * pacing. A right tap or a paid hint goes through send, which starts a flight, and landFirstMoving
 * finishes it. The landed count and the tabs in the air together decide which word is due, so the
 * order of updates to them matters. A wrong tap or a hint ends the flawless run.
 */
#include "sentence/play/game_handler.h"

#include "ads/ad_network_handler.h"
#include "ads/ads_controller.h"
#include "ads/interstitials.h"
#include "platform/services/settings.h"
#include "sentence/menus/home/quests.h"
#include "sentence/play/fixtures.h"
#include "sentence/play/level_complete_handler.h"
#include "sentence/play/level_generator.h"
#include "sentence/play/zoom_popup.h"
#include "services/analytics.h"
#include "services/rate_us.h"

namespace hm::sentence {
namespace {

constexpr float kFlightTime = 0.3f;
constexpr float kPanelDelay = 0.5f;
constexpr float kTutorialDelay = 0.3f;
constexpr float kPopupFade = 0.5f, kPopupShrink = 0.4f, kTutorialDimming = 0.6f;
constexpr int kHintsForAd = 3;
constexpr int kLevelsBetweenAds = 2;

}  // namespace

void GameHandler::onStart() {
    beginLevel();
    if (settings().getInt(key::kTutorialAtFirst, 0) == 1) {
        // Cleared before the popup opens, so one set flag opens the tutorial just once.
        settings().setInt(key::kTutorialAtFirst, 0);
        after(kTutorialDelay, [this] { TutorialButtonClicked(); });
    }
    RateUsController::LoadRateUsDialog();
}

void GameHandler::beginLevel() {
    wordInSentence = 0;
    flawless_ = true;
    hintInFlight_.reset();
    showHints();
    _hintBtn->setInteractable(true);
}

WordTab* GameHandler::nextSlot() const {
    // Words in the air already own their slots: with 2 landed and 1 flying, the next index is 3.
    // Once the index reaches the sentence's length, no slot is left.
    const size_t index = wordInSentence + movingObjects.size();
    return index < openLevel().allAnswers.size() ? openLevel().allAnswers[index].get() : nullptr;
}

void GameHandler::OnWordTabOptionClicked() {
    const Node* pressed = pointerEvents().selected();
    WordTab* tab = pressed ? pressed->get<WordTab>() : nullptr;
    if (!tab || tab->isFlying() || !nextSlot()) return;
    // Words are compared, not tabs, so either tab of a repeated word will do.
    if (tab->word() == nextSlot()->word()) return send(*tab);
    playSound("wrong answer");
    flawless_ = false;
}

void GameHandler::send(WordTab& tab) {
    playSound("right answer");
    // The row is found by the tab's height, so it closes up before the flight changes that.
    closeRowBehind(tab);
    // Slot and index are both taken before the tab joins movingObjects, which moves nextSlot on by
    // one.
    tab.flyTo(*nextSlot(), kFlightTime).onComplete(this, [this] { landFirstMoving(); });
    movingObjectsNumber.push_back(wordInSentence + std::ssize(movingObjects));
    movingObjects.push_back(tab);
    // The last word has been sent, so progress is stored now, without waiting for the landing or
    // the panel.
    if (!nextSlot()) LevelCompleteHandler::Instance->storeProgress();
}

void GameHandler::closeRowBehind(const WordTab& leaving) {
    WordTabs row = openLevel().waitingOptions();
    std::erase_if(row, [&](const WordTab* tab) {
        return tab == &leaving || tab->node().anchoredPosition.y != leaving.node().anchoredPosition.y;
    });
    const auto centres = centresInRow(row, TabMetrics{openLevel().finalMultiplyingFactor}.gap());
    for (size_t i = 0; i < row.size(); ++i) row[i]->glideTo(centres[i]);
}

void GameHandler::landFirstMoving() {
    // Each flight lasts kFlightTime, so tabs land in the order they were sent and the front one is
    // due.
    WordTab* tab = movingObjects.front();
    openLevel().allAnswers[movingObjectsNumber.front()]->node().setActive(true);
    tab->node().setActive(false);
    std::erase(openLevel().allOptions, tab);
    movingObjects.erase(movingObjects.begin());
    movingObjectsNumber.erase(movingObjectsNumber.begin());

    // wordInSentence is still the index that has just landed: a hint bound for 4 stays pending
    // while 2 and 3 land.
    if (hintInFlight_ == wordInSentence) hintInFlight_.reset();
    const bool finished = ++wordInSentence == std::ssize(openLevel().allAnswers);
    _hintBtn->setInteractable(!finished && !hintInFlight_);
    if (finished) after(kPanelDelay, [] { LevelCompleteHandler::Instance->DisplayLevelCompletePanel(); });
}

void GameHandler::OnHintClicked() {
    const WordTab* slot = nextSlot();
    if (!slot) return;
    // Disabled before spending, so a second tap cannot spend another hint while this one is on its
    // way.
    _hintBtn->setInteractable(false);
    if (!spend(Currency::Hints, 1)) return WatchAdForHints();

    playSound("hint sound");
    openLevel().logLevelEvent("QTN_Hint Button Pressed");
    showHints();
    flawless_ = false;
    QuestCompletionHandler::earn(kUseHint);
    for (WordTab* tab : openLevel().waitingOptions()) {
        if (tab->word() != slot->word()) continue;
        hintInFlight_ = wordInSentence + std::ssize(movingObjects);
        return send(*tab);
    }
}

void GameHandler::showHints() {
    constexpr int kMostShown = 99;
    const int hints = balance(Currency::Hints);
    hintCount->text = hints > kMostShown ? fmt::format("{}+", kMostShown) : std::to_string(hints);
}

void GameHandler::WatchAdForHints() {
    AdNetworkHandler::RewardVideoFrom = kRewardTag;
    if (AdsController::Instance) AdsController::Instance->LoadWatchRewardAdDialogToUnlockHint(kHintsForAd);
}

void GameHandler::OnWatchAdForHintsCompleted() {
    InitAnalytics::LogAnalytics("Reward Ad", "Status", "Completed");
    grant({Currency::Hints, kHintsForAd});
    if (!Instance) return;
    Instance->showHints();
    Instance->_hintBtn->setInteractable(true);
}

void GameHandler::AdAfterFewLevels() {
    // A turn that loads an ad stores 2, so the next two calls normally just count down to 1 and 0,
    // and the third loads again. When CanShowAd(false) is true, the wait is cut short and the
    // count starts over.
    const int levelsLeft = std::max(settings().getInt(key::kAdAfterFewLevels, 0), 0);
    if (levelsLeft != 0 && !AdNetworkHandler::CanShowAd(false))
        return settings().setInt(key::kAdAfterFewLevels, levelsLeft - 1);
    settings().setInt(key::kAdAfterFewLevels, kLevelsBetweenAds);
    LoadInterstitialAds::LoadInterstitial(levelsLeft == 0);
}

void GameHandler::TutorialButtonClicked() {
    InitAnalytics::LogAnalyticsWithoutParam("Tutorial Button Tapped");
    zoomIn(*TutorialPopup, kTutorialDimming, kPopupFade);
}

void GameHandler::TutorialClosed() {
    if (isOpen(*TutorialPopup)) zoomOut(*TutorialPopup, kPopupFade, kPopupShrink);
}

void GameHandler::SpendCoinsForHint() {
    if (!spend(Currency::Coins, kHintPrice)) return playSound("locked level sound");
    grant({Currency::Hints, kHintsForCoins});
    showHints();
    CloseBuyHintPopUp();
}

void GameHandler::CloseBuyHintPopUp() {
    if (!isOpen(buyHintsPopup->child(0))) return;
    playSound(kPanelSound);
    buyHintPopUpOpened = false;
    // The parent goes inactive only after the zoom, which would otherwise be cut off.
    zoomOut(buyHintsPopup->child(0), kPopupFade, kPopupShrink, [this] { buyHintsPopup->setActive(false); });
}

}  // namespace hm::sentence
