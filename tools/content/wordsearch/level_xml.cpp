#include "tools/content/wordsearch/level_xml.h"

#include <pugixml.hpp>
#include <sstream>

#include "platform/core/strings.h"

namespace hm::content {

std::string toLevelXml(std::span<const WordSearchLevel> levels) {
    pugi::xml_document document;
    auto root = document.append_child("Fernwick");
    for (const auto& level : levels) {
        auto element = root.append_child("level");
        element.append_attribute("gridSize") = level.gridSize;
        element.append_attribute("verse") = level.verse.c_str();
        element.append_attribute("author") = level.reference.c_str();
        // No blank after a comma: the game would count it as a letter and widen the grid.
        element.text() = join(level.words, ",").c_str();
    }
    std::ostringstream xml;
    document.save(xml, "  ");
    return xml.str();
}

}  // namespace hm::content
