/*
 * Builds the level XML as a pugixml tree in memory and returns it as text, numbering the
 * categories, and the levels within each, from 1 in list order.
 */
#include "tools/content/verse/level_source.h"

#include <pugixml.hpp>
#include <sstream>

#include "platform/core/strings.h"

namespace hm::content {

std::string levelSourceXml(std::span<const LevelList> categories) {
    pugi::xml_document document;
    auto root = document.append_child("LoadData");
    int category = 0;
    for (const LevelList& levels : categories) {
        auto data = root.append_child(fmt::format("Cat_{}", ++category).c_str()).append_child("DATA");
        // Starts again in each category, so the third level of the second list becomes
        // Cat_2/DATA/Level_3.
        int number = 0;
        for (const Level& level : levels) {
            auto element = data.append_child(fmt::format("Level_{}", ++number).c_str());
            element.append_attribute("Quote") = join(level.pieces, "-").c_str();
            element.append_attribute("Author") = level.reference.toString().c_str();
            element.append_attribute("Words") = join(level.words, ",").c_str();
        }
    }
    std::ostringstream xml;
    document.save(xml, "  ");
    return xml.str();
}

}  // namespace hm::content
