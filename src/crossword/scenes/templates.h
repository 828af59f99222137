// How the objects look that the board screen makes as it runs: its small pieces, and its dialogs.
#pragma once

#include "crossword/pictures/reward_picture.h"
#include "theme/popup.h"

namespace hm::crossword {

Node& letterTemplate(Node& parent);
Node& cellTemplate(Node& parent);
Node& lineWordTemplate(Node& parent);
Node& flyingCoinTemplate(Node& parent);

Node& pauseDialog(Node& parent);
Node& howToPlayDialog(Node& parent);
Node& extraWordDialog(Node& parent);
Node& winDialog(Node& parent);

// A found letter as the board shows it; its first child is the text.
Node& letterTile(Node& parent, std::string name, std::string letter, float size);

Node& coin(Node& parent, float size);

// The next rows of a popup: a square for a reward picture, and the line below it that reports a save.
Node& pictureRow(theme::Popup& popup);
ShortNotice& noticeRow(theme::Popup& popup);

}  // namespace hm::crossword
