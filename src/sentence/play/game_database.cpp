/*
 * Builds the verse map on first use and looks verses up by category and level.
 */
#include "sentence/play/game_database.h"

#include "sentence/play/level_generator.h"

namespace hm::sentence {

GameDatabase& GameDatabase::GetInstance() {
    if (!Instance) {
        Instance = std::make_shared<GameDatabase>();
        Instance->InitGameDatabase();
    }
    return *Instance;
}

void GameDatabase::InitGameDatabase() {
    // emplace keeps the first verse if a key occurs twice.
    for (const auto& [key, value] : verseTable()) Levels.emplace(key, value);
}

const std::string& GameDatabase::GetCurrentLevelData() const {
    return GetQuoteToShare(LevelGenerator::Instance->currentCategory, LevelGenerator::Instance->currentLevel);
}

const std::string& GameDatabase::GetQuoteToShare(std::string_view categoryName, int levelNo) const {
    // An unknown key makes at throw std::out_of_range.
    return Levels.at(levelKey(categoryName, levelNo));
}

}  // namespace hm::sentence
