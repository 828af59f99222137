// Plays the verse board as a person would, by presses and drags. It knows the answers.
#pragma once

#include "platform/services/settings.h"
#include "tests/journeys/journey.h"

namespace hm::test {

class VersePlayer {
public:
    explicit VersePlayer(Journey& game) : game_(game) {}

    // The word being asked.
    static std::string word();

    // Where the circles are that spell `letters`, each circle used once.
    static std::vector<Vec2> circlesOf(std::string_view letters);

    // From game selection.
    void launch(std::string_view button);

    // Until a board takes presses, closing whatever ad or dialog is in the way.
    void waitForBoard();

    void spell(std::string_view letters) { game_.drag(circlesOf(letters)); }
    void miss() { spell(word().substr(0, 2)); }

    // Finds every word that is left, and waits for the card.
    void solve();

    // From the card to the next board or menu, with nothing in the way.
    void next();

private:
    Journey& game_;
};

// A game with its player, on the board that `button` opens, with the tutorial behind them.
struct VerseJourney : PlayerJourney {
    using Stored = std::vector<std::pair<std::string, SettingValue>>;

    explicit VerseJourney(const Stored& stored = {}, std::string_view button = "Play_Path",
                          Config config = {});

    // The first sink's events since the last call, each as "name|parameter|value".
    std::vector<std::string> takeAnalytics();

    VersePlayer player{*this};
};

}  // namespace hm::test
