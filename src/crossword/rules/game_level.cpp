/*
 * Converts a level between its JSON record and GameLevel, and splits the packed word lists on
 * demand.
 */
#include "crossword/rules/game_level.h"

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "toolkit/utils/text_lists.h"

namespace hm::crossword {

// The field names are the JSON keys, so renaming a field changes the file format. Reading throws
// if a key is absent, which parseGameLevel() catches.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GameLevel, word, answers, validWords)

std::string GameLevel::letters() const {
    return toUpper(trim(word));
}

std::vector<std::string> GameLevel::answerList() const {
    return CUtils::BuildListFromString<std::string>(answers, '|');
}

std::vector<std::string> GameLevel::validWordList() const {
    return CUtils::BuildListFromString<std::string>(validWords, '|');
}

std::string levelPath(int level) {
    return fmt::format("Level_{}", level);
}

std::optional<GameLevel> parseGameLevel(std::string_view json) {
    try {
        auto level = nlohmann::json::parse(json).get<GameLevel>();
        // Tests the derived values, not the raw texts, so a wheel of blanks or answers of "|"
        // alone are refused too.
        if (!level.letters().empty() && !level.answerList().empty()) return level;
        log::error("A crossword level has no letters or no answers");
    } catch (const nlohmann::json::exception& fault) {
        log::error("A crossword level cannot be read: {}", fault.what());
    }
    return std::nullopt;
}

std::string writeGameLevel(const GameLevel& level) {
    return nlohmann::json(level).dump() + '\n';
}

}  // namespace hm::crossword
