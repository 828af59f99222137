/*
 * Moves a quest from not completed through completed to claimed, and redraws the blocks and the
 * badge from the stored state. Earning works without the home screen: the handler is refreshed
 * only if there is one. A press on a block either claims its reward or just shows a short status
 * message.
 */
#include "sentence/menus/home/quests.h"

#include "sentence/play/fixtures.h"

namespace hm::sentence {
namespace {

constexpr float kStatusTime = 2.5f;

RewardBlock::State lookOf(QuestState state) {
    using enum RewardBlock::State;
    return state == QuestState::Claimed ? Collected : state == QuestState::Completed ? Ready : Locked;
}

}  // namespace

void QuestCompletionHandler::earn(Quest quest) {
    // Without this check a claimed quest would fall back to Completed, and its reward could be
    // collected again.
    if (questState(quest) == QuestState::NotCompleted) UpdateQuest(quest);
}

void QuestCompletionHandler::UpdateQuest(int questNumber) {
    storeQuestState(questNumber, QuestState::Completed);
    if (Instance) Instance->refresh();
}

void QuestCompletionHandler::refresh() {
    AlphaLowWhichQuestNotAvailable();
    CheckIfAnyQuestAvailable();
}

void QuestCompletionHandler::AlphaLowWhichQuestNotAvailable() {
    for (int quest = 1; quest <= kQuestCount; ++quest) allQuests[quest - 1]->show(lookOf(questState(quest)));
}

void QuestCompletionHandler::CheckIfAnyQuestAvailable() {
    bool waiting = false;
    // Only Completed counts, so a claimed quest no longer lights the badge.
    for (int quest = 1; quest <= kQuestCount; ++quest) waiting |= questState(quest) == QuestState::Completed;
    badge->setActive(waiting);
}

void QuestCompletionHandler::CheckIfQuestCompleted() {
    const auto pressed = [](const auto& block) { return &block->node() == pointerEvents().selected(); };
    const auto block = std::ranges::find_if(allQuests, pressed);
    if (block == allQuests.end()) return;
    // Quests count from 1 and blocks from 0, so the first block is quest 1.
    const int quest = block - allQuests.begin() + 1;

    // Ends the timer of an earlier message, which would otherwise hide the new one before its 2.5
    // seconds are up.
    stopRoutines();
    switch (questState(quest)) {
        case QuestState::NotCompleted: run(showStatus("Quest Not Completed")); break;
        case QuestState::Claimed: run(showStatus("Quest already Claimed")); break;
        case QuestState::Completed:
            playSound("feedback sound");
            storeQuestState(quest, QuestState::Claimed);
            (*block)->collect();
            run(showStatus("Claimed"));
            break;
    }
}

Routine QuestCompletionHandler::showStatus(std::string message) {
    QuestStatus->child(0).get<Text>()->text = std::move(message);
    QuestStatus->setActive(true);
    co_await seconds(kStatusTime);
    QuestStatus->setActive(false);
}

void QuestHandler::HideQuestPanel() {
    hide();
    // Scrolls back, so that the list opens from its top the next time.
    list_->content->anchoredPosition.y = 0;
}

}  // namespace hm::sentence
