// What the crossword offers in return for a rewarded ad.
#pragma once

#include "ads/reward_source.h"
#include "crossword/play/main_controller.h"
#include "crossword/rules/allowance.h"

namespace hm::crossword {

inline RewardSource refillReward(const Allowance& allowance) {
    const auto grant = [allowance] {
        allowance.replenish();
        if (MainController::instance) MainController::instance->SethintData();
    };
    return {.tag = std::string(allowance.rewardTag), .onGrant = grant};
}

}  // namespace hm::crossword
