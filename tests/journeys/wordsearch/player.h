// Plays the word search as a person does: it reads the underlined words in the verse, hunts for them among
// the letters on the screen, and drags across them. It knows nothing that the screen does not show. A step
// that cannot be taken throws std::runtime_error.
#pragma once

#include "tests/journeys/journey.h"

namespace hm::test {

class WordSearchPlayer {
public:
    explicit WordSearchPlayer(Journey& journey) : journey_(journey) {}

    // From game selection to the board, with nothing in the way.
    void enter();

    // The number in the board's caption.
    int level() const;

    // In upper case and in the verse's order.
    std::vector<std::string> hiddenWords() const;

    // The centre of each cell of the word, in pixels.
    std::vector<Vec2> locate(std::string_view word) const;

    void find(std::string_view word) { journey_.drag(locate(word)); }

    // Finds every word, and waits until the victory card takes presses.
    void solve();

    // From the victory card to the next board, with nothing in the way.
    void next();

private:
    void settleOnBoard();

    Journey& journey_;
};

}  // namespace hm::test
