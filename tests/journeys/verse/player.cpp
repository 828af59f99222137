/*
 * Solves boards by looking the answer up in the running game and dragging over the circles that
 * spell it. word() and circlesOf() read script::Instance and need a live board, while the waits
 * allow for the board's going away at any moment. solve() repeats look-up, drag and wait until the
 * card is up, and next() leads from the card to the following screen.
 */
#include "tests/journeys/verse/player.h"

#include "theme/letter_disc.h"
#include "verse/play/board.h"
#include "verse/play/letter_circle.h"
#include "verse/rules/level.h"

namespace hm::test {

using verse::script;

std::string VersePlayer::word() {
    return script::Instance->currentWord();
}

std::vector<Vec2> VersePlayer::circlesOf(std::string_view letters) {
    // A copy, since used circles are struck from it. That is how a double letter gets two
    // different circles.
    auto circles = script::Instance->BlockArray;
    std::vector<Vec2> places;
    for (char letter : letters) {
        const auto next = std::ranges::find(circles, letter, [](const auto& circle) {
            return theme::discLetter(circle->node()).text.front();
        });
        if (next == circles.end())
            throw std::runtime_error(fmt::format("the circles cannot spell {}", letters));
        places.push_back(centreOf((*next)->node()));
        circles.erase(next);
    }
    return places;
}

void VersePlayer::launch(std::string_view button) {
    game_.tap(button);
    // This button leads to the category list or, on a first launch, straight to a board. A live
    // board or words already handed over mark the second case.
    if (button == "Play_Categories" && !script::Instance && verse::Quote_Words.empty())
        game_.waitForScene("Cat_selection");
    else
        waitForBoard();
}

void VersePlayer::waitForBoard() {
    game_.waitForScene("MainGamePlay");
    game_.closeInterruptions();
}

void VersePlayer::solve() {
    while (!isShown("NextLoadPopUp")) {
        if (!script::Instance || !script::Instance->isAsking())
            throw std::runtime_error("no word is being asked");
        const std::string asked = word();
        spell(asked);
        // An accepted word stops the asking at once. If the board still asks, the drag was
        // refused, and throwing here keeps the loop from trying the same word for ever.
        if (!script::Instance || script::Instance->isAsking())
            throw std::runtime_error(fmt::format("{} was not accepted", asked));
        game_.await("the next word or the card", [] {
            return !script::Instance || script::Instance->isAsking() || isShown("NextLoadPopUp");
        });
    }
}

void VersePlayer::next() {
    // From one board to the next the scene keeps its name, and Instance will belong to the new
    // board. This reference turning empty is what shows that the solved one is gone.
    const Ref<script> solved = script::Instance;
    game_.tap("NextBtn");
    if (isShown("FeedBack_PopUp")) {
        game_.frame();
        game_.closeInterruptions();
        game_.tap("CloseBtn");
    }
    game_.await("the next screen", [&] { return !solved; });
    game_.waitForScene(sceneName());
    game_.closeInterruptions();
}

VerseJourney::VerseJourney(const Stored& stored, std::string_view button, Config config)
    : PlayerJourney({.config = std::move(config), .prepare = [&] {
                         settings().setString("Tutohand", "Done");
                         settings().setString("DirectGamePlay", "Done");
                         // Written last, so a test can override the two settings above.
                         for (const auto& [key, value] : stored) settings().set(key, value);
                     }}) {
    player.launch(button);
}

std::vector<std::string> VerseJourney::takeAnalytics() {
    std::vector<std::string> lines;
    // take() empties the whole record, so sounds and toasts from before this call are lost to
    // later checks as well.
    for (Event& event : events().take())
        if (event.kind == "analytics" && event.details["sink"] == "first")
            lines.push_back(event.name + "|" + event.details["parameter"] + "|" + event.details["value"]);
    return lines;
}

}  // namespace hm::test
