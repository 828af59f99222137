// The ways into the verse game.
#pragma once

#include <string_view>

namespace hm::verse {

// For the shell's launchers: "CategoryMode" opens the category list, or on the very first launch the
// first level; "RandomMode" opens the board at the path level reached. False when nothing could be opened.
bool enterVerseGame(std::string_view mode);

// These load the record and ask for the board. A record that is missing leaves the player where they are,
// with a toast.
bool openCategoryLevel(int category, int level);
bool openPathLevel(int level);

}  // namespace hm::verse
