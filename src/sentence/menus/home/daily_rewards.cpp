/*
 * Shows the seven gifts of a cycle and handles taps on them. Shortly after the start the cycle is
 * advanced, which may open the gift panel, and the blocks are drawn from the stored gift states; a
 * collected gift is recorded and the blocks are drawn again. When the panel has arrived, its
 * blocks pop in and the list scrolls to today's.
 */
#include "sentence/menus/home/daily_rewards.h"

#include "platform/core/log.h"
#include "sentence/menus/home/quests.h"
#include "sentence/play/fixtures.h"
#include "sentence/rules/daily_cycle.h"

namespace hm::sentence {
namespace {

using enum RewardBlock::State;

constexpr float kCheckDelay = 0.1f, kMessageTime = 0.9f;

}  // namespace

void DailyRewardsHandler::onStart() {
    after(kCheckDelay, [this] {
        // The cycle moves on first, so that the blocks show the states of the new day.
        dayCheck();
        setUpBlocks();
    });
}

void DailyRewardsHandler::dayCheck() {
    if (advanceCycle()) GiftHandler::Instance->OpenGiftPanel();
}

// Only the first gift not collected is ready; a missed day is made up before the next one opens.
void DailyRewardsHandler::setUpBlocks() {
    for (int day = 1; day <= kCycleDays; ++day) {
        const GiftState gift = giftState(day);
        DailyRewards[day - 1]->show(gift == GiftState::Collected ? Collected
                                    : gift == GiftState::Ready   ? Ready
                                                                 : Locked);
    }
}

int DailyRewardsHandler::tappedDay() const {
    const auto named = [this](const auto& block) { return block->node().name == buttonName; };
    return std::ranges::find_if(DailyRewards, named) - DailyRewards.begin() + 1;
}

void DailyRewardsHandler::RewardBlockClicked() {
    buttonName = pointerEvents().selected()->name;
    switch (giftState(tappedDay())) {
        case GiftState::Collected: log::info("Reward already gained."); break;
        case GiftState::Ready:
            playSound("feedback sound");
            RewardAddition();
            break;
        // There is nothing to wait for: an earlier day comes first.
        case GiftState::Waiting: playSound("locked level sound"); break;
        case GiftState::Later:
            playSound("locked level sound");
            // On day 3 of the cycle, a tap on day 5 shows 2.
            showDaysToWait(tappedDay() - cycleDay());
            break;
    }
}

void DailyRewardsHandler::RewardAddition() {
    DailyRewards.at(tappedDay() - 1)->collect();
    // Recording comes before the lines below: they read the stored state, and the next gift can
    // turn ready only once this one counts as collected.
    recordCollected();
    setUpBlocks();
    if (collectedInCycle() >= kGiftsForQuest) QuestCompletionHandler::earn(kThreeGifts);
}

void DailyRewardsHandler::showDaysToWait(int days) {
    GetItLater->child(0).get<Text>()->text = std::to_string(days);
    GetItLater->child(1).get<Text>()->text = days == 1 ? "day." : "days.";
    GetItLater->setActive(true);
    // Without the stop, a tap 0.5 s after another would have its message hidden 0.4 s later by the
    // first timer.
    hideMessage_.stop();
    hideMessage_ = after(kMessageTime, [this] { GetItLater->setActive(false); });
}

void GiftHandler::onArrived() {
    GiftAnim::ShowGift();
}

void GiftHandler::onLeft() {
    GiftAnim::HideGift();
}

void GiftAnim::ShowGift() {
    GiftHandler::Instance->ShowGiftPanel();
    DailyRewardScrollPos::Instance->DailyRewardsSetPosition();
}

void DailyRewardScrollPos::DailyRewardsSetPosition() {
    // A name that is not found leaves the list where it is.
    if (const Node* today = contentPanelDaily->find(fmt::format("Btn{}", cycleDay()))) DailySnapTo(*today);
}

}  // namespace hm::sentence
