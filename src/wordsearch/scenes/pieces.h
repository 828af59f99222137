// The larger pieces that the word search's screens are put together from.
#pragma once

#include "theme/page.h"

namespace hm::wordsearch {

class GameManager;

// What lies behind every screen: the music, the level file and the game's own scene change.
void addBackstage(Scene& scene);

// A vine of closed buds, as wide as a card, with one inactive child for each set of flowers.
Node& garland(Node& parent);

// The victory card, its notices, and the animation in which it takes the place of `board`. Returns the
// place on it where the garland hangs.
Node& addVictoryCard(const theme::Page& page, GameManager& game, Node& board);

// The home screen's settings button with its fan, and the info panel that it opens.
void addSettingsFan(const theme::Page& page);

// The home screen's terms and exit popups.
void addHomePopups(const theme::Page& page);

}  // namespace hm::wordsearch
