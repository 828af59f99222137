// The sentence builder's stored settings: their keys, their first values, and the three balances.
#pragma once

#include <string_view>

namespace hm::sentence {

namespace key {
constexpr std::string_view kLevelsCompleted = "QTN_LevelsCompleted";
constexpr std::string_view kFreeHints = "QTN_FreeHints";
constexpr std::string_view kTutorialAtFirst = "QTN_TutorialAtFirst";
constexpr std::string_view kAdAfterFewLevels = "QTN_AdAfterFewLevels";
constexpr std::string_view kCoins = "QTN_Coins";
constexpr std::string_view kQuestsCompleted = "QTN_QuestsCompleted";
constexpr std::string_view kQuestHintCounter = "QTN_QuestHintCounter";
constexpr std::string_view kPlayDate = "QTN_PlayDate";
constexpr std::string_view kDay = "QTN_Day";
constexpr std::string_view kRewardStillOpen = "QTN_TodayRewardEarned";  // 1 until today's is collected
constexpr std::string_view kRewardCollectedTill = "QTN_RewardCollectedTill";
constexpr std::string_view kFirstDayOfDownload = "QTN_FirstDayofDownload";
constexpr std::string_view kTileReveals = "FreeTileRevealHints";
constexpr std::string_view kSounds = "Sounds";
constexpr std::string_view kMusic = "Music";
}  // namespace key

// Writes only those that are absent. The levels' progress gets its first value from the shell.
void writeDefaults();

// For the sound and music switches, which are on until they are switched off.
bool isSwitchedOn(std::string_view switchKey);

enum class Currency { Coins, Hints, TileReveals };

struct Reward {
    Currency currency;
    int amount;
};

// Never negative, whatever is stored.
int balance(Currency currency);
void grant(Reward reward);

// False, with nothing taken, when the balance is short.
bool spend(Currency currency, int amount);

}  // namespace hm::sentence
