/*
 * Turns the level file into playable levels in two stages. readLevelFile copies each element's raw
 * text without judging it, so that positions keep matching level numbers. checkLevel later parses
 * one entry and stops at its first fault, logging the reason, so a partly valid level is never
 * returned.
 */
#include "wordsearch/rules/level_file.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "wordsearch/rules/verse_marking.h"

namespace hm::wordsearch {
namespace {

// Far more than a phone can show: a larger number is a slip of the pen.
constexpr int kLargestSide = 64;

// Prints the children rather than the element, so its own tag and attributes stay out while markup
// nested among the words is kept.
std::string innerMarkup(pugi::xml_node element) {
    std::ostringstream markup;
    for (pugi::xml_node child : element.children()) child.print(markup, "", pugi::format_raw);
    return markup.str();
}

}  // namespace

std::vector<LevelText> readLevelFile(std::string_view xml) {
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(xml.data(), xml.size()); !parsed) {
        log::error("The word search's level file cannot be read: {}", parsed.description());
        return {};
    }
    pugi::xpath_node_set found = document.select_nodes("//Fernwick/level");
    // An XPath result need not be in document order, and the position in this list becomes the
    // level number.
    found.sort();

    std::vector<LevelText> levels;
    for (const pugi::xpath_node& match : found) {
        const pugi::xml_node element = match.node();
        levels.push_back({.words = innerMarkup(element),
                          .gridSize = element.attribute("gridSize").value(),
                          .verse = element.attribute("verse").value(),
                          .author = element.attribute("author").value()});
    }
    return levels;
}

std::optional<Level> checkLevel(const LevelText& text, int levelNumber) {
    const auto refuse = [levelNumber](std::string_view reason) {
        log::error("Word search level {} cannot be played: {}", levelNumber, reason);
        return std::nullopt;
    };
    const auto gridSize = parseInt(trim(text.gridSize));
    if (!gridSize) return refuse(fmt::format("its grid size \"{}\" is not a number", text.gridSize));
    if (text.verse.empty()) return refuse("it has no verse");
    if (text.author.empty()) return refuse("it has no reference");

    Level level{.side = *gridSize, .verse = text.verse, .author = text.author};
    for (const std::string& entry : split(text.words, ',')) {
        // Upper case comes before the duplicate test, so "Light" and "LIGHT" count as one word.
        const std::string word = toUpper(trim(entry));
        if (word.empty()) return refuse("one of its words is empty");
        if (!containsWholeWord(text.verse, word)) return refuse(word + " is not a word of its verse");
        if (std::ranges::count(level.words, word) > 0) return refuse(word + " is listed twice");
        level.words.push_back(word);
        // Blanks around an entry count towards the side.
        level.side = std::max(level.side, characterCount(entry));
    }
    // Tested after the loop because entries can raise the side: a gridSize of 6 with an entry of 8
    // characters gives 8.
    if (level.side > kLargestSide) return refuse(fmt::format("a grid of side {} is too large", level.side));
    return level;
}

}  // namespace hm::wordsearch
