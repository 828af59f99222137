// Plays the crossword by presses and drags on what is on the screen. It knows the answers and nothing else.
// A step that cannot be taken throws std::runtime_error.
#pragma once

#include "crossword/rules/game_level.h"
#include "tests/journeys/journey.h"

namespace hm::test {

class CrosswordPlayer {
public:
    explicit CrosswordPlayer(Journey& journey) : journey_(journey) {}

    // From game selection to the frontier level, ready to be played.
    void enter();

    // Until the board is open with nothing over it: no ad, no rate dialog and no first-time help.
    void waitForBoard();

    // The record of the level that is open.
    static crossword::GameLevel level();

    // The centres of the wheel's letters that spell the word, in pixels.
    static std::vector<Vec2> pathOf(std::string_view word);
    void swipe(std::string_view word);

    // An entry as the board shows it, with "_" for a hidden letter.
    static std::string entry(std::string_view answer);

    // Swipes every answer, and waits until the win dialog's buttons can be pressed.
    void solve();
    void waitForWin();

    // Presses Next. True on the next board; false on the level map, after the last level.
    bool next();

private:
    Journey& journey_;
};

// For a Journey: a player who has completed that many levels and has seen the help. `more` stores anything
// else.
StageOptions afterCrosswordLevels(int completed, std::function<void()> more = nullptr);

}  // namespace hm::test
