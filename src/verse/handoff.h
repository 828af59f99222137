// What the verse game's screens hand to one another: the mode, and the category and level to play. None of
// it is stored. A screen sets these, asks the loader for the record, and then opens the board.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "platform/core/process_state.h"

namespace hm::verse {

constexpr std::string_view kCategoryMode = "CategoryMode";
constexpr std::string_view kRandomMode = "RandomMode";  // the path

constexpr int kCategoryCount = 38;
constexpr int TotalPathLevels = 1600;

// The categories' titles, as shown and as sent with analytics events.
constexpr std::array<std::string_view, kCategoryCount> TotalLevels{"Life",
                                                                   "Hope",
                                                                   "Love",
                                                                   "Strength",
                                                                   "Forgiveness",
                                                                   "Helping",
                                                                   "Encouragement",
                                                                   "Faith",
                                                                   "Appreciation",
                                                                   "Calm",
                                                                   "Trusting God",
                                                                   "Mindfulness",
                                                                   "Inner peace",
                                                                   "Forbearance",
                                                                   "Perseverance",
                                                                   "Self-development",
                                                                   "Self Discipline",
                                                                   "Proverbs",
                                                                   "Appetite",
                                                                   "Wisdom",
                                                                   "Hardwork",
                                                                   "Salvation",
                                                                   "Happiness",
                                                                   "Letting go",
                                                                   "Grief",
                                                                   "Pain",
                                                                   "Parents",
                                                                   "Siblings",
                                                                   "Kindness",
                                                                   "Marriage",
                                                                   "Humility",
                                                                   "Children",
                                                                   "UnconditionalLove",
                                                                   "Loyalty",
                                                                   "Gratitude",
                                                                   "Care Others",
                                                                   "Patience",
                                                                   "Family"};

// The categories' internal names, which differ from the titles in one place.
constexpr auto AllCatName = [] {
    auto names = TotalLevels;
    names[35] = "CareOthers";
    return names;
}();

inline std::string& Gamemode = processState<std::string>();

inline int& Selected_Cat = processState<int>(0);  // 0 until one is chosen
inline int& Selected_Level = processState<int>(0);
inline int& totalLevel = processState<int>(20);  // of the chosen category

inline int& CurrentPAthLevel = processState<int>(1);
inline int& UnlockPath = processState<int>(1);     // the highest path level reached
inline int& AfterlockPath = processState<int>(0);  // how many path levels are open

inline bool inCategoryMode() {
    return Gamemode == kCategoryMode;
}

inline bool inPathMode() {
    return Gamemode == kRandomMode;
}

// The first category until one is chosen.
inline int chosenCategory() {
    return std::clamp(Selected_Cat, 1, kCategoryCount);
}

inline std::string titleOf(int category) {
    return std::string(TotalLevels.at(category - 1));
}

}  // namespace hm::verse
