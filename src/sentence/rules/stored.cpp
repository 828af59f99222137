/*
 * Fills in first values for the settings, and reads and changes the three balances, which share a
 * single path from currency to key. Granting and spending both start from balance(), so a negative
 * stored number counts as 0 and is replaced by the next write.
 */
#include "sentence/rules/stored.h"

#include <algorithm>
#include <limits>

#include "platform/services/settings.h"
#include "platform/services/wall_clock.h"

namespace hm::sentence {
namespace {

std::string_view keyOf(Currency currency) {
    switch (currency) {
        case Currency::Coins: return key::kCoins;
        case Currency::Hints: return key::kFreeHints;
        case Currency::TileReveals: break;
    }
    return key::kTileReveals;
}

}  // namespace

void writeDefaults() {
    const std::pair<std::string_view, SettingValue> defaults[] = {
        {key::kCoins, 50},
        {key::kFreeHints, 3},
        {key::kQuestsCompleted, "0_0_0_0_0_0_0_0_0"},
        {key::kQuestHintCounter, 0},
        {key::kPlayDate, formatLocalTime(wallClock().now())},
        {key::kDay, 1},
        {key::kRewardStillOpen, 1},
        {key::kRewardCollectedTill, 0},
        {key::kFirstDayOfDownload, 1},
        {key::kTutorialAtFirst, 1},
        {key::kAdAfterFewLevels, 4},
    };
    for (const auto& [name, value] : defaults) settings().setIfAbsent(name, value);
}

bool isSwitchedOn(std::string_view switchKey) {
    return settings().getInt(switchKey, 1) != 0;
}

int balance(Currency currency) {
    return std::max(settings().getInt(keyOf(currency), 0), 0);
}

void grant(Reward reward) {
    // The old balance is lowered if need be, so that the sum can't overflow: granting 30 to a
    // balance 10 below the int limit starts from the limit minus 30 and ends exactly at the limit.
    const int before = std::min(balance(reward.currency), std::numeric_limits<int>::max() - reward.amount);
    settings().setInt(keyOf(reward.currency), before + reward.amount);
}

bool spend(Currency currency, int amount) {
    if (balance(currency) < amount) return false;
    settings().setInt(keyOf(currency), balance(currency) - amount);
    return true;
}

}  // namespace hm::sentence
