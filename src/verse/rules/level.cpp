/*
 * Reads a level record from the packaged resources, checks that the board can play it, and fills
 * the shared word lists. parseXmlFile and parseXmlFilePath differ just in the path they build from
 * the hand-off fields; both then go through load, readLevel and parseLevel.
 */
#include "verse/rules/level.h"

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/services/resources.h"
#include "verse/handoff.h"
#include "verse/rules/ring.h"

namespace hm::verse {
namespace {

// The pieces must outnumber the words by one, so that each word has a gap: "a-b-c" with "sun,moon"
// passes with 3 pieces and 2 words. A hyphen inside the verse itself would count as a cut and fail
// the record. Each word also needs a ring layout for its length.
bool isPlayable(const OrvellaGameLevel& level) {
    const auto words = split(level.Words, ',');
    const auto hasLayout = [](const std::string& word) { return !layoutsFor(characterCount(word)).empty(); };
    return words.size() <= kMostWords && split(level.Quote, '-').size() == words.size() + 1 &&
           std::ranges::all_of(words, hasLayout);
}

bool load(const std::string& path) {
    // Cleared before the read, so a failed load does not leave the previous level's words behind.
    // AuthorName is not cleared and keeps its old value then.
    TessaryXmlLoader::resetArray();
    const auto level = readLevel(path);
    if (!level) return false;
    Quote_Words = split(level->Quote, '-');
    WordsArray = split(level->Words, ',');
    AuthorName = level->Author;
    return true;
}

}  // namespace

std::string categoryLevelPath(int category, int level) {
    return fmt::format("LevelsData/Level_{}_{}", category, level);
}

std::string pathLevelPath(int level) {
    return fmt::format("PathLevelsData/Level_{}", level);
}

std::optional<OrvellaGameLevel> parseLevel(std::string_view json) {
    // Malformed JSON, an absent field and a field that is not a string throw exceptions of this
    // one base type, so they share one way out.
    try {
        const auto record = nlohmann::json::parse(json);
        const auto field = [&](const char* name) { return record.at(name).get<std::string>(); };
        OrvellaGameLevel level;
        level.Quote = field("Quote");
        level.Author = field("Author");
        level.Words = field("Words");
        return isPlayable(level) ? std::optional(level) : std::nullopt;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::optional<OrvellaGameLevel> readLevel(const std::string& resourcePath) {
    const auto level = parseLevel(resources().read(resourcePath).value_or(""));
    if (!level) log::error("The level record \"{}\" is missing or damaged", resourcePath);
    return level;
}

bool TessaryXmlLoader::parseXmlFile() {
    return load(categoryLevelPath(Selected_Cat, Selected_Level));
}

bool TessaryXmlLoader::parseXmlFilePath() {
    return load(pathLevelPath(CurrentPAthLevel));
}

void TessaryXmlLoader::resetArray() {
    WordsArray.clear();
    Quote_Words.clear();
}

}  // namespace hm::verse
