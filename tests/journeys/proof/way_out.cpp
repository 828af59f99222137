/*
 * Escapes by trial: an attempt presses a likely control, then gives the scene 1.2 seconds to
 * change its name. leaveScene makes up to 16 attempts, about 19 seconds of waiting, and goHome
 * repeats it scene by scene until HomeScene is open.
 */
#include "tests/journeys/proof/way_out.h"

#include "platform/core/strings.h"

namespace hm::test {
namespace {

constexpr int kMostTries = 16, kMostScenes = 8;

// Presses the frontmost button whose name holds one of the words, in any case.
bool press(Journey& game, std::initializer_list<std::string_view> words) {
    const auto buttons = reachableButtons();
    for (auto button = buttons.rbegin(); button != buttons.rend(); ++button)
        for (std::string_view word : words) {
            // Only the button's name is lowered, so the words must be passed in lower case.
            if (!contains(toLower((*button)->name), word)) continue;
            game.tap(centreOf(**button));
            return true;
        }
    return false;
}

// The word search's home screen is covered by its terms until they are agreed to.
bool acceptTerms(Journey& game) {
    return sceneName() == "WordSearch_Home" && (press(game, {"continuebtn"}) || press(game, {"togglebtn"}));
}

// Popups are closed before the scene itself is left. Elsewhere than on HomeScene, even attempts
// use the back key and odd ones prefer a button, so a scene that ignores one still gets the other.
void tryAWayOut(Journey& game, int attempt) {
    if (press(game, {"closebtn"}) || acceptTerms(game)) return;
    if (sceneName() == "HomeScene")
        press(game, {"privacyaccept"}) || press(game, {"privacytoggle", "playbutton"});
    else if (attempt % 2 == 0 || !press(game, {"back", "homebtn"}))
        game.back();
}

}  // namespace

void leaveScene(Journey& game) {
    const std::string scene = sceneName();
    for (int attempt = 0; attempt < kMostTries; ++attempt) {
        tryAWayOut(game, attempt);
        if (game.waitUntil([&] { return sceneName() != scene; }, 1.2)) return;
    }
    throw std::runtime_error(fmt::format("there is no way out of {}", scene));
}

void goHome(Journey& game) {
    for (int left = 0; sceneName() != "HomeScene"; ++left) {
        // Eight scenes may be left; still not being home after that counts as a loop.
        if (left == kMostScenes)
            throw std::runtime_error(fmt::format("the way back goes round in circles at {}", sceneName()));
        leaveScene(game);
    }
}

}  // namespace hm::test
