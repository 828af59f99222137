/*
 * Keeps the states of the quests as one joined list of numbers in the settings. Reading and
 * storing both go through the whole list, so a store also writes back as 0 any entry outside 0 to
 * 2. Quest n stands at place n - 1, and at() throws for a number that has no place.
 */
#include "sentence/rules/quests.h"

#include <algorithm>

#include "platform/core/joined_list.h"
#include "platform/services/settings.h"

namespace hm::sentence {
namespace {

std::vector<int> storedStates() {
    constexpr std::array<int, kQuestCount> kNone{};
    auto states = readJoinedList(settings().getString(key::kQuestsCompleted, ""), kNone);
    for (int& state : states)
        if (state < 0 || state > static_cast<int>(QuestState::Claimed)) state = 0;
    return states;
}

}  // namespace

QuestState questState(int questNumber) {
    return static_cast<QuestState>(storedStates().at(questNumber - 1));
}

void storeQuestState(int questNumber, QuestState state) {
    auto states = storedStates();
    states.at(questNumber - 1) = static_cast<int>(state);
    settings().setString(key::kQuestsCompleted, writeJoinedList(states));
}

std::vector<Quest> questsMetByFinishing(int level, bool flawless) {
    std::vector<Quest> met{kFirstVerse};
    if (totalCompleted() >= 5) met.push_back(kFiveVerses);
    if (flawless) met.push_back(kFlawlessVerse);
    // The smallest count is above 0 only when no category lacks a finished level.
    if (std::ranges::min(completedCounts()) > 0) met.push_back(kEveryCategory);
    if (level == kLevelsInCategory) met.push_back(kWholeCategory);
    if (totalCompleted() >= 50) met.push_back(kFiftyVerses);
    return met;
}

}  // namespace hm::sentence
