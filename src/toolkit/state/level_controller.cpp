/*
 * Reads and writes level progress as separate integers in the secure settings, with level 1
 * standing in for a level not yet stored. The level setters store what they are given, even a
 * lower level; only the stars are compared with what is there.
 */
#include "toolkit/state/level_controller.h"

#include "platform/services/secure_settings.h"
#include "toolkit/state/constants.h"

namespace hm {
namespace {

constexpr int kFirstLevel = 1;
constexpr std::string_view kUnlocked = "unlocked_level", kMoved = "moved_level";

std::string starsKey(int level) {
    return "num_star_level_" + std::to_string(level);
}

}  // namespace

int LevelController::GetCurrentLevel() {
    return secureSettings().getInt(PrefKeys::CURRENT_LEVEL, kFirstLevel);
}

void LevelController::SetCurrentLevel(int level) {
    secureSettings().setInt(PrefKeys::CURRENT_LEVEL, level);
}

int LevelController::GetUnlockedLevel() {
    return secureSettings().getInt(kUnlocked, kFirstLevel);
}

void LevelController::SetUnlockedLevel(int level) {
    secureSettings().setInt(kUnlocked, level);
}

int LevelController::GetMovedLevel() {
    return secureSettings().getInt(kMoved, kFirstLevel);
}

void LevelController::SetMovedLevel(int level) {
    secureSettings().setInt(kMoved, level);
}

int LevelController::GetNumStar(int level, int defaultStars) {
    return secureSettings().getInt(starsKey(level), defaultStars);
}

void LevelController::SetNumStar(int level, int stars) {
    // The new result doubles as the default, so a level without stars simply takes it. After 3
    // stars, a result of 2 leaves 3.
    secureSettings().setInt(starsKey(level), std::max(GetNumStar(level, stars), stars));
}

}  // namespace hm
