// Plays the sentence builder by real presses. It knows the verses by heart, and otherwise only what is on
// the screen. A step that cannot be taken throws std::runtime_error.
#pragma once

#include <string>
#include <vector>

#include "tests/journeys/journey.h"

namespace hm::test {

class SentencePlayer {
public:
    explicit SentencePlayer(Journey& game) : game_(game) {}

    // From game selection or the category list to the next level of a category, numbered from 1, with the
    // tutorial closed.
    void enterCategory(int number);

    // Of the open level, in reading order.
    static std::vector<std::string> words();

    // The tabs in the tray that can be pressed and show this word.
    static std::vector<Node*> tabsOf(std::string_view word);
    void tapWord(std::string_view word);

    // Taps the words that have not landed yet, without waiting for any, and waits for the panel.
    void solve();

    // Presses Next. True on the next level, ready to play; false on the level grid, after a category's last.
    bool goOn();

private:
    void clearTheWay();

    Journey& game_;
};

}  // namespace hm::test
