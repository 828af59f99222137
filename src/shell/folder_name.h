// How a folder is written on a panel of the home screen: where a long one may break across lines, and how
// one too long for its room gives way in the middle.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace hm {

// Whether a piece of text fits on a line by itself.
using FitsALine = std::function<bool(std::string_view piece)>;

// The folder with a zero-width break point after each "/". A name that cannot have a line to itself, with
// its "/", may also break after "_", "-" or "." and where lower case meets upper case; a run too long even
// then is cut into the fewest even pieces that fit.
std::string breakableFolder(std::string_view folder, const FitsALine& fits);

// At most `characters` characters of the folder, "…" included: its first folders and its last, cut at a "/"
// at its start, and at its end too unless that would lose more than half of what the end could show.
std::string shortenedFolder(std::string_view folder, int characters);

}  // namespace hm
