// The quests: earning them from anywhere in the game, claiming them, and the panel that lists them.
#pragma once

#include "platform/core/process_state.h"
#include "platform/ui/scroll_view.h"
#include "sentence/menus/home/sliding_panel.h"
#include "sentence/rules/quests.h"

namespace hm::sentence {

class QuestCompletionHandler : public Behaviour {
public:
    static inline Ref<QuestCompletionHandler>& Instance = processState<Ref<QuestCompletionHandler>>();

    RewardBlocks allQuests;   // in quest order
    Ref<Node> QuestStatus;    // child 0 is the message
    Ref<Node> badge;          // on the quest button
    int questblockCount = 0;  // how many blocks have popped in

    // Completes a quest, unless it has been completed before. Neither needs the home screen.
    static void earn(Quest quest);
    static void UpdateQuest(int questNumber);

    // Claims the pressed quest's reward.
    void CheckIfQuestCompleted();

    void AlphaLowWhichQuestNotAvailable();
    void CheckIfAnyQuestAvailable();
    void refresh();

    void onCreate() override { Instance = this; }
    void onStart() override { refresh(); }

private:
    Routine showStatus(std::string message);
};

class QuestHandler : public SlidingPanel {
public:
    static inline Ref<QuestHandler>& Instance = processState<Ref<QuestHandler>>();
    static inline Vec2& QuestPanelPosMax = processState<Vec2>();

    QuestHandler(Node& backdrop, Node& questPanel, RewardBlocks blocks, ScrollView& list)
        : SlidingPanel(backdrop, questPanel, std::move(blocks), 0.92f, 0.2f), list_(list) {}

    void OpenQuestPanel() { open(); }
    void ShowQuestPanel() { popBlocksIn(); }
    void CloseQuestPanel() { close(); }
    void HideQuestPanel();

    void onCreate() override { Instance = this; }

private:
    void onArrived() override { ShowQuestPanel(); }
    void onLeft() override { HideQuestPanel(); }
    void onClosing() override { QuestCompletionHandler::Instance->refresh(); }
    Vec2& parkedAt() override { return QuestPanelPosMax; }
    int& nextBlock() override { return QuestCompletionHandler::Instance->questblockCount; }

    Ref<ScrollView> list_;
};

}  // namespace hm::sentence
