// The publisher's list of other apps, as it comes from the server:
//
//     <LOAD><Icon><Bottom Imagelink="..." ImageClicklink="..."/></Icon></LOAD>
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hm {

struct XmlContent {
    int priority = 0;
    float scale = 0;
    std::string align;
    std::string buttonDownloadLink;  // the icon's picture
    std::string buttonClickLink;     // the app's store page

    // The picture's name in a cache folder. Nothing for a name that could lead out of it.
    std::optional<std::string> fileName() const;
};

using IconList = std::vector<XmlContent>;

// In document order, without entries that lack a link. Nothing for a text that is not such a list.
std::optional<IconList> parseIconList(std::string_view xml);

}  // namespace hm
