// The seven-day cycle of gifts. A day passes 24 hours after the last one did; two without a visit, or a
// visit after the seventh day's, start the cycle again.
#pragma once

#include <array>

#include "sentence/rules/stored.h"

namespace hm::sentence {

constexpr std::array<Reward, 7> kDailyRewards{{{Currency::Coins, 20},
                                               {Currency::Hints, 1},
                                               {Currency::Coins, 40},
                                               {Currency::TileReveals, 1},
                                               {Currency::Hints, 2},
                                               {Currency::Coins, 80},
                                               {Currency::Hints, 5}}};
constexpr int kCycleDays = kDailyRewards.size();

// From 1.
int cycleDay();

// Brings the cycle up to the wall clock. True when the player should be shown the gifts.
bool advanceCycle();

int collectedInCycle();
void recordCollected();

// How many blocks, from the first, are shown as collected.
int tickedBlocks();

}  // namespace hm::sentence
