/*
 * Copies the level file into four parallel lists, then checks a level only when it is asked for.
 */
#include "wordsearch/play/read_xml.h"

#include "platform/core/log.h"
#include "platform/services/resources.h"

namespace hm::wordsearch {

void loadLevels(std::string_view xml) {
    ReadXml::wordsList = ReadXml::gridSizeList = ReadXml::verseList = ReadXml::authorList = {};
    for (const LevelText& text : readLevelFile(xml)) {
        ReadXml::wordsList.push_back(text.words);
        ReadXml::gridSizeList.push_back(text.gridSize);
        ReadXml::verseList.push_back(text.verse);
        ReadXml::authorList.push_back(text.author);
    }
    // Set whatever the text held, so an unreadable file, taken as empty text, is not tried again
    // in this run.
    ReadXml::doneReading = true;
}

void ReadXml::onCreate() {
    if (!doneReading) loadLevels(resources().read(xmlFile).value_or(""));
}

std::optional<Level> ReadXml::level(int number) {
    if (number < 1 || number > levelCount()) {
        log::error("The word search has no level {}", number);
        return std::nullopt;
    }
    // Levels count from 1 and the lists from 0: level 1 is entry 0.
    const int index = number - 1;
    return checkLevel({wordsList[index], gridSizeList[index], verseList[index], authorList[index]}, number);
}

}  // namespace hm::wordsearch
