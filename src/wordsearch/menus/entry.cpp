/*
 * Picks the level to play by writing GameManager's static levelNumber, and leaves a screen by
 * asking for the interstitial before the scene changes.
 */
#include "wordsearch/menus/entry.h"

#include "ads/interstitials.h"
#include "shell/services/transition_manager.h"
#include "toolkit/audio/sfx_sound.h"
#include "wordsearch/play/game_manager.h"

namespace hm::wordsearch {

void chooseFrontierLevel() {
    GameManager::levelNumber = std::min(frontierLevel(), GameManager::WordSearrchTotalLevels);
}

void leaveFor(int sceneIndex) {
    LoadInterstitialAds::LoadInterstitial(false);
    SFXsound::PlaySound("back button");
    goToScene(sceneIndex);
}

}  // namespace hm::wordsearch
