/*
 * Finds a level's element in the picture XML and decodes its packed attribute into a
 * PictureRecord. Each helper gives nothing on the first bad value, so a record is either wholly
 * valid or absent, and readPictureRecord() logs the failure once.
 */
#include "crossword/rules/picture_record.h"

#include <pugixml.hpp>

#include "platform/core/log.h"
#include "platform/core/strings.h"

namespace hm::crossword {
namespace {

// Part numbers joined by "$", where "?" stands for none.
std::optional<std::vector<int>> parseParts(std::string_view field, int totalBlocks) {
    std::vector<int> parts;
    for (const std::string& entry : split(field, '$')) {
        if (entry == "?") continue;
        // Text that is no number becomes 0, which the range test below refuses.
        const int part = parseInt(entry).value_or(0);
        if (part < 1 || part > totalBlocks) return std::nullopt;
        parts.push_back(part);
    }
    return parts;
}

// `PuzzlePart` is the picture, its visible parts, the parts to reveal and the final flag, joined by "_".
std::optional<PictureRecord> parseRecord(pugi::xml_node element) {
    const auto fields = split(element.attribute("PuzzlePart").value(), '_');
    const int totalBlocks = parseInt(element.attribute("TotalBlocks").value()).value_or(0);
    // With TotalBlocks 4, "3_1$2_4_Final" gives picture 3, visible parts 1 and 2, part 4 to reveal
    // and a completed picture.
    if (fields.size() != 4 || (totalBlocks != 4 && totalBlocks != 9)) return std::nullopt;

    const int picture = parseInt(fields[0]).value_or(0);
    const auto visible = parseParts(fields[1], totalBlocks);
    const auto toReveal = parseParts(fields[2], totalBlocks);
    if (picture < 1 || picture > kPictureCount || !visible || !toReveal) return std::nullopt;
    return PictureRecord{picture, totalBlocks, *visible, *toReveal, fields[3] == "Final"};
}

}  // namespace

std::optional<PictureRecord> readPictureRecord(std::string_view xml, int level) {
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(xml.data(), xml.size()); !parsed) {
        log::error("The crossword's picture file cannot be read: {}", parsed.description());
        return std::nullopt;
    }
    // Elements count from 1, so level 0 reads Level_1. If none matches, pugixml gives a null node
    // with empty attributes, which parseRecord() refuses.
    const std::string path = fmt::format("//LoadData/Cat_1/DATA/Level_{}", level + 1);
    auto record = parseRecord(document.select_node(path.c_str()).node());
    if (!record) log::error("The crossword's picture file has no usable record for level {}", level + 1);
    return record;
}

}  // namespace hm::crossword
