/*
 * Maps the crossword's progress onto two stores. The level numbers, wheel orders and hint totals
 * are in the plain settings; the unfinished board, the bonus words and their counts are in the
 * secure ones. Setters write what they are given, and the number getters correct the range when
 * they read, so a bad stored value does not reach the callers.
 */
#include "crossword/rules/prefs.h"

#include <algorithm>
#include <limits>

#include "crossword/rules/allowance.h"
#include "crossword/rules/constants.h"
#include "platform/services/secure_settings.h"
#include "toolkit/utils/text_lists.h"

namespace hm::crossword {
namespace {

constexpr std::string_view kCurrentLevel = "current_level", kUnlockedLevel = "unlocked_level";
constexpr std::string_view kLevelProgress = "level_progress";
constexpr std::string_view kExtraProgress = "extra_progress", kTotalExtra = "total_extra_added";
constexpr std::string_view kWheelOrder = "pan_word_indexes_v2_", kExtraWords = "extra_words_";
constexpr std::string_view kHintsUsed = "numhint_used_";

// One key for each level: "numhint_used_" and 7 give "numhint_used_7". Changing a prefix orphans
// what players have already stored.
std::string ofLevel(std::string_view family, int level) {
    return fmt::format("{}{}", family, level);
}

// There is always room to add one.
int count(int stored) {
    // A negative count reads as 0, and the top is one below the largest int, so AddToNumHint()
    // cannot overflow.
    return std::clamp(stored, 0, std::numeric_limits<int>::max() - 1);
}

}  // namespace

void Prefs::WriteDefaults() {
    const std::pair<std::string_view, SettingValue> defaults[] = {
        {kPicturesCompleted, 0},
        {kTutorial, "Not"},
        {kBackground, ""},
        {kHints.key, kHints.first},
        {kTapsToReveal.key, kTapsToReveal.first},
        {kFrontierPicture, 1},
    };
    // Keys that exist are left alone, so a later run does not reset progress. Without this step an
    // absent allowance would read as 0, not as its first amount.
    for (const auto& [key, value] : defaults)
        if (!settings().has(key)) settings().set(key, value);
}

int Prefs::CurrentLevel() {
    // Stops at the last playable level, 200, while UnlockedLevel() may reach 201. Once all levels
    // are completed the two therefore never match, and IsLastLevel() is false.
    return std::clamp(settings().getInt(kCurrentLevel, 0), 0, Const::TOTAL_LEVEL - 1);
}

void Prefs::SetCurrentLevel(int level) {
    settings().setInt(kCurrentLevel, level);
}

int Prefs::UnlockedLevel() {
    return std::clamp(settings().getInt(kUnlockedLevel, 0), 0, Const::TOTAL_LEVEL);
}

void Prefs::SetUnlockedLevel(int level) {
    settings().setInt(kUnlockedLevel, level);
}

Prefs::Texts Prefs::LevelProgress() {
    return secureSettings().getStrings(kLevelProgress);
}

void Prefs::SetLevelProgress(const Texts& progress) {
    secureSettings().setStrings(kLevelProgress, progress);
}

void Prefs::DeleteLevelProgress() {
    secureSettings().erase(kLevelProgress);
}

std::vector<int> Prefs::GetPanWordIndexes(int level) {
    // Only the numbers' form is checked here: "0|0|5" passes, though it is no order for three
    // letters. isWheelOrder() tests that.
    return CUtils::BuildListFromString<int>(settings().getString(ofLevel(kWheelOrder, level), ""), '|')
        .value_or(std::vector<int>());
}

void Prefs::SetPanWordIndexes(int level, const std::vector<int>& indexes) {
    settings().setString(ofLevel(kWheelOrder, level), CUtils::BuildStringFromCollection(indexes, '|'));
}

Prefs::Texts Prefs::GetExtraWords(int level) {
    return secureSettings().getStrings(ofLevel(kExtraWords, level));
}

void Prefs::SetExtraWords(int level, const Texts& words) {
    secureSettings().setStrings(ofLevel(kExtraWords, level), words);
}

int Prefs::ExtraProgress() {
    return count(secureSettings().getInt(kExtraProgress, 0));
}

void Prefs::SetExtraProgress(int words) {
    secureSettings().setInt(kExtraProgress, words);
}

int Prefs::TotalExtraAdded() {
    return count(secureSettings().getInt(kTotalExtra, 0));
}

void Prefs::SetTotalExtraAdded(int words) {
    secureSettings().setInt(kTotalExtra, words);
}

int Prefs::GetNumHint(int level) {
    return count(settings().getInt(ofLevel(kHintsUsed, level), 0));
}

void Prefs::AddToNumHint(int level) {
    settings().setInt(ofLevel(kHintsUsed, level), GetNumHint(level) + 1);
}

}  // namespace hm::crossword
