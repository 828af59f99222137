/*
 * Sends each common step to the player of the game it concerns. Entering is decided by the
 * launcher's name, while solving and moving on are decided by the scene that is open, so a game
 * has to be entered first. The players are built on the spot around the shared Journey.
 */
#include "tests/journeys/proof/players.h"

#include "tests/journeys/crossword/player.h"
#include "tests/journeys/sentence/player.h"
#include "tests/journeys/verse/player.h"
#include "tests/journeys/wordsearch/player.h"

namespace hm::test {

void enterGame(Journey& game, std::string_view launcher) {
    if (launcher == "Play_Crossword") return CrosswordPlayer(game).enter();
    if (launcher == "Play_WordSearch") return WordSearchPlayer(game).enter();
    if (launcher == "Play_Sentence") return SentencePlayer(game).enterCategory(1);
    VersePlayer(game).launch(launcher);
    // Some launches stop at a category list first; there the first category is taken.
    if (sceneName() != "Cat_selection") return;
    game.tap("Cat_1");
    VersePlayer(game).waitForBoard();
}

bool solveLevel(Journey& game) {
    const std::string scene = sceneName();
    if (scene == "MainGamePlay")
        VersePlayer(game).solve();
    else if (scene == "Latticor_1")
        CrosswordPlayer(game).solve();
    else if (scene == "WordSearch")
        WordSearchPlayer(game).solve();
    else if (scene == "Gameplay_Scene")
        SentencePlayer(game).solve();
    else
        return false;
    return true;
}

// A scene not named here falls to the sentence player, so call this only after solveLevel has
// returned true.
void nextLevel(Journey& game) {
    const std::string scene = sceneName();
    if (scene == "MainGamePlay")
        VersePlayer(game).next();
    else if (scene == "Latticor_1")
        CrosswordPlayer(game).next();
    else if (scene == "WordSearch")
        WordSearchPlayer(game).next();
    else
        SentencePlayer(game).goOn();
}

}  // namespace hm::test
