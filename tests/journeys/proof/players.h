// All four games' players behind one face.
#pragma once

#include <array>

#include "tests/journeys/journey.h"

namespace hm::test {

// The buttons of game selection.
constexpr std::array kLaunchers{"Play_Categories", "Play_Path", "Play_Crossword", "Play_WordSearch",
                                "Play_Sentence"};

// From game selection to a level of that game, ready to be played.
void enterGame(Journey& game, std::string_view launcher);

// Solves the level of whichever game is open, as far as its Next button; false on any other screen.
bool solveLevel(Journey& game);

// From a solved level to the next of the same game.
void nextLevel(Journey& game);

}  // namespace hm::test
