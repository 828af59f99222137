// The ways into and out of the word search's screens.
#pragma once

namespace hm::wordsearch {

// Makes the first unsolved level, or the last when all are solved, the one that the game screen opens.
void chooseFrontierLevel();

// What every back button does: an interstitial if one is due, the click, and the change of scene.
void leaveFor(int sceneIndex);

}  // namespace hm::wordsearch
