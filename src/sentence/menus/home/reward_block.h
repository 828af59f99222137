// A button that holds a reward: a day of the gifts, or a quest. Its labels are white and it stands on a
// dark ground, because nothing else is still readable at the half strength of a block that is not ready.
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sentence/rules/stored.h"

namespace hm::sentence {

class RewardBlock : public Button {
public:
    explicit RewardBlock(Reward reward) : reward(reward) {}

    const Reward reward;
    Ref<Text> amount;  // its child is the reward's icon
    Ref<Text> caption;
    Ref<Node> tick;

    enum class State { Locked, Ready, Collected };
    void show(State state);

    // Grants the reward, and ticks the block with a bounce.
    void collect();

private:
    void setCollected(bool collected);
};

// Brings every "Coins" and "TileReveal" counter on the screen up to date.
void showBalances();

}  // namespace hm::sentence
