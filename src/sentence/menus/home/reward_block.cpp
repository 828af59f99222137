/*
 * Draws a reward block in one of three states and pays out its reward. Showing a state changes
 * only looks; collecting is what grants the reward, after which the active counters are rewritten
 * from the stored balances.
 */
#include "sentence/menus/home/reward_block.h"

#include "platform/scene/world.h"
#include "theme/palette.h"

namespace hm::sentence {
namespace {

constexpr float kDimmed = 0.5f;
constexpr Color kFace = Color::hex(0x353b5c);
constexpr Shadow kReadyGlow{.blur = 14, .color = theme::kGold.withAlpha(0.6f)};
constexpr float kPunch = 1.5f, kPunchTime = 0.3f;

}  // namespace

void RewardBlock::show(State state) {
    setCollected(state == State::Collected);

    const bool ready = state == State::Ready;
    Image& face = *node().get<Image>();
    // Locked and Collected share the dimmed face; the tick in place of the amount tells them
    // apart.
    face.color = kFace.withAlpha(ready ? 1 : kDimmed);
    face.shadow = ready ? kReadyGlow : Shadow{};
    face.borderWidth = ready ? 4 : 0;
    amount->node().alpha = caption->node().alpha = ready ? 1 : kDimmed;
}

void RewardBlock::setCollected(bool collected) {
    amount->node().setActive(!collected);
    tick->setActive(collected);
}

void RewardBlock::collect() {
    grant(reward);
    setCollected(true);
    tween::punchScale(*tick, Vec3(kPunch), kPunchTime, 2, 1);
    showBalances();
}

void showBalances() {
    // Walks active nodes only, so a hidden counter keeps its old text until a later call finds it
    // active.
    for (Node* node : world().activeNodes()) {
        if (node->name == "Coins") node->getBelow<Text>()->text = std::to_string(balance(Currency::Coins));
        if (node->name == "TileReveal")
            node->getBelow<Text>()->text = std::to_string(balance(Currency::TileReveals));
    }
}

}  // namespace hm::sentence
