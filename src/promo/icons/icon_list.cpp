/*
 * Turns the server's XML into entries with a picture link and a page link, and derives from the
 * picture link the file name under which the cache keeps it.
 */
#include "promo/icons/icon_list.h"

#include <pugixml.hpp>

#include "platform/core/strings.h"
#include "platform/services/paths.h"

namespace hm {

std::optional<std::string> XmlContent::fileName() const {
    std::string name = split(buttonDownloadLink, '/').back();
    if (!isPlainName(name)) return std::nullopt;
    return name;
}

std::optional<IconList> parseIconList(std::string_view xml) {
    pugi::xml_document document;
    // A text without a LOAD root gives nothing, but a LOAD without entries gives an empty list,
    // which callers treat as a valid one.
    if (!document.load_buffer(xml.data(), xml.size()) || !document.child("LOAD")) return std::nullopt;

    IconList list;
    for (const pugi::xml_node icon : document.child("LOAD").children("Icon"))
        for (const pugi::xml_node entry : icon.children("Bottom")) {
            const pugi::xml_attribute picture = entry.attribute("Imagelink"),
                                      page = entry.attribute("ImageClicklink");
            // Tests that the attributes exist, so one that is present but empty passes.
            if (picture && page)
                list.push_back({.buttonDownloadLink = picture.value(), .buttonClickLink = page.value()});
        }
    return list;
}

}  // namespace hm
