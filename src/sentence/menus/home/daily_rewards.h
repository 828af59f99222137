// The seven daily gifts: the blocks and their collecting, and the panel that they stand on.
#pragma once

#include "platform/core/process_state.h"
#include "platform/ui/scroll_view.h"
#include "sentence/menus/home/sliding_panel.h"

namespace hm::sentence {

class DailyRewardsHandler : public Behaviour {
public:
    static inline Ref<DailyRewardsHandler>& Instance = processState<Ref<DailyRewardsHandler>>();

    RewardBlocks DailyRewards;  // in day order
    Ref<Node> GetItLater;       // child 0 is the number of days, and child 1 the word after it
    std::string buttonName;     // of the block last tapped
    int dayblockCount = 0;      // how many have popped in

    void dayCheck();
    void RewardBlockClicked();
    void RewardAddition();

    void onCreate() override { Instance = this; }
    void onStart() override;

private:
    void setUpBlocks();
    int tappedDay() const;
    void showDaysToWait(int days);

    Job hideMessage_;
};

class GiftHandler : public SlidingPanel {
public:
    static inline Ref<GiftHandler>& Instance = processState<Ref<GiftHandler>>();
    static inline Vec2& DailyRewardPanelPosMax = processState<Vec2>();

    GiftHandler(Node& backdrop, Node& giftPanel, RewardBlocks blocks)
        : SlidingPanel(backdrop, giftPanel, std::move(blocks), 0.65f, 0.3f) {}

    void OpenGiftPanel() { open(); }
    void ShowGiftPanel() { popBlocksIn(); }
    void CloseGiftPanel() { close(); }
    void HideGiftPanel() { hide(); }

    void onCreate() override { Instance = this; }

private:
    void onArrived() override;
    void onLeft() override;
    Vec2& parkedAt() override { return DailyRewardPanelPosMax; }
    int& nextBlock() override { return DailyRewardsHandler::Instance->dayblockCount; }
};

// What happens as the gift panel arrives and once it has gone.
struct GiftAnim {
    static void ShowGift();
    static void HideGift() { GiftHandler::Instance->HideGiftPanel(); }
};

class DailyRewardScrollPos : public Behaviour {
public:
    static inline Ref<DailyRewardScrollPos>& Instance = processState<Ref<DailyRewardScrollPos>>();

    Ref<ScrollView> scrollRectDaily;
    Ref<Node> contentPanelDaily;

    // Brings today's block into view.
    void DailyRewardsSetPosition();
    void DailySnapTo(const Node& target) { scrollRectDaily->centreOn(target); }

    void onCreate() override { Instance = this; }
};

}  // namespace hm::sentence
