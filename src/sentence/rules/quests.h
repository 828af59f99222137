// The nine quests: what each asks, what it pays, and its stored state.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "sentence/rules/progress.h"
#include "sentence/rules/stored.h"

namespace hm::sentence {

// By their numbers, which are their places in the stored text.
enum Quest : int {
    kFirstVerse = 1,
    kUseHint,
    kFiveVerses,
    kKeepPicture,
    kFlawlessVerse,
    kThreeGifts,
    kEveryCategory,
    kWholeCategory,
    kFiftyVerses,
};

struct QuestEntry {
    std::string_view description;
    Reward reward;
};

constexpr std::array<QuestEntry, 9> questRewards{{
    {"Build your first verse", {Currency::Coins, 30}},
    {"Use a hint", {Currency::TileReveals, 1}},
    {"Build 5 verses", {Currency::Hints, 5}},
    {"Share or save a verse", {Currency::TileReveals, 2}},
    {"Build a verse with no slip and no hint", {Currency::Coins, 30}},
    {"Collect 3 daily gifts in one week", {Currency::Coins, 60}},
    {"Build a verse in every category", {Currency::Coins, 70}},
    {"Finish a category", {Currency::Coins, 100}},
    {"Build 50 verses", {Currency::Coins, 250}},
}};
constexpr int kQuestCount = questRewards.size();
constexpr int kGiftsForQuest = 3;

enum class QuestState { NotCompleted, Completed, Claimed };

// A damaged entry reads as not completed.
QuestState questState(int questNumber);
void storeQuestState(int questNumber, QuestState state);

// Those whose terms are met now that this level is finished and the progress stored.
std::vector<Quest> questsMetByFinishing(int level, bool flawless);

}  // namespace hm::sentence
