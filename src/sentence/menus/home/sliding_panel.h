// A panel of reward blocks that drops in from above with a bounce, pops its blocks in one by one, and
// leaves through the bottom. The gifts and the quests each have one.
#pragma once

#include <vector>

#include "sentence/menus/home/reward_block.h"

namespace hm::sentence {

using RewardBlocks = std::vector<Ref<RewardBlock>>;

class SlidingPanel : public Behaviour {
public:
    // `panel` stands parked, out of sight above its backdrop.
    SlidingPanel(Node& backdrop, Node& panel, RewardBlocks blocks, float blockScale, float popTime);

    bool panelOpened = false;

    // True when it closed the panel.
    bool OnBackPressed();

    void onStart() override;

protected:
    void open();
    void popBlocksIn();
    void close();
    void hide();

    // The ends of the two slides.
    virtual void onArrived() = 0;
    virtual void onLeft() = 0;
    virtual void onClosing() {}

    // Where the panel waits, and which block pops in next.
    virtual Vec2& parkedAt() = 0;
    virtual int& nextBlock() = 0;

private:
    // The blocks grow one after another, and go all at once.
    Routine RewardsBlockPopup();
    void RewardsBlockPopDown();

    Ref<Node> backdrop_, panel_;
    RewardBlocks blocks_;
    float blockScale_, popTime_;
};

}  // namespace hm::sentence
