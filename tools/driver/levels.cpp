/*
 * Collects the levels of one game as a JSON array for the driver's levels command. levelsOf picks
 * the function by the game's name, and each function walks through its game's levels by number or
 * in file order. In the verse game, the crossword and the word search, a level that the loader
 * refuses throws, so a script gets an error in place of a partial list.
 */
#include "tools/driver/levels.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "crossword/rules/constants.h"
#include "crossword/rules/level_loader.h"
#include "platform/services/resources.h"
#include "sentence/play/game_database.h"
#include "verse/handoff.h"
#include "verse/rules/level.h"
#include "verse/rules/progress.h"
#include "wordsearch/rules/level_file.h"

namespace hm::driver {

using nlohmann::json;

namespace {

// Levels count from 1 in each category; the key tells the categories apart in the one flat array.
json sentenceLevels() {
    json levels = json::array();
    for (const auto category : sentence::kCategories)
        for (int level = 1; level <= sentence::kLevelsInCategory; ++level)
            levels.push_back(
                {{"key", sentence::levelKey(category, level)},
                 {"value", sentence::GameDatabase::GetInstance().GetQuoteToShare(category, level)}});
    return levels;
}

json verseLevels() {
    json levels = json::array();
    // Shared by the category and path loops, so both get the same check and the same fields.
    const auto add = [&](const std::string& path) {
        const auto level = verse::readLevel(path);
        if (!level) throw std::runtime_error(fmt::format("{} is missing or damaged", path));
        levels.push_back(
            {{"path", path}, {"Quote", level->Quote}, {"Author", level->Author}, {"Words", level->Words}});
    };
    // The level count is asked for each category by itself. The path levels follow after the last
    // category.
    for (int category = 1; category <= verse::kCategoryCount; ++category)
        for (int level = 1; level <= verse::progress::packagedLevels(category); ++level)
            add(verse::categoryLevelPath(category, level));
    for (int level = 1; level <= verse::TotalPathLevels; ++level) add(verse::pathLevelPath(level));
    return levels;
}

json crosswordLevels() {
    json levels = json::array();
    // Crossword levels count from 0, unlike the other games here, so the last is TOTAL_LEVEL - 1.
    for (int number = 0; number < crossword::Const::TOTAL_LEVEL; ++number) {
        const auto level = crossword::Talvren::Utils::Load(number);
        if (!level) throw std::runtime_error(fmt::format("crossword level {} is missing or damaged", number));
        levels.push_back(
            {{"word", level->word}, {"answers", level->answers}, {"validWords", level->validWords}});
    }
    return levels;
}

json wordSearchLevels() {
    json levels = json::array();
    for (const auto& text :
         wordsearch::readLevelFile(resources().read(wordsearch::kLevelFilePath).value_or(""))) {
        // The levels collected so far give the number, so the first is 1.
        const int number = static_cast<int>(levels.size()) + 1;
        const auto level = wordsearch::checkLevel(text, number);
        if (!level) throw std::runtime_error(fmt::format("word search level {} is damaged", number));
        levels.push_back({{"gridSize", level->side},
                          {"verse", level->verse},
                          {"author", level->author},
                          {"words", level->words}});
    }
    return levels;
}

}  // namespace

// The name must match exactly, in lower case.
json levelsOf(std::string_view game) {
    if (game == "sentence") return sentenceLevels();
    if (game == "verse") return verseLevels();
    if (game == "crossword") return crosswordLevels();
    if (game == "wordsearch") return wordSearchLevels();
    throw std::runtime_error(fmt::format("no game is named \"{}\"", game));
}

}  // namespace hm::driver
