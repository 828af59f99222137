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

// Brings the cycle up to the wall clock. True when the player should be shown the gifts: at every change of
// day, but not on the day the game was first played.
bool advanceCycle();

// The gifts are collected in day order, and only the count is stored: the first so many days are collected.
// A day that was missed is made up before the next one opens, and no day is paid twice. Never above the day.
int collectedInCycle();
void recordCollected();

enum class GiftState {
    Collected,
    Ready,    // the first one not collected, once its day has come
    Waiting,  // its day has come, but an earlier one is still to collect
    Later,    // its day is still to come
};

// Of the day of the cycle, from 1.
GiftState giftState(int day);

}  // namespace hm::sentence
