/*
 * Moves between the game's scenes, with a sound on each move and an interstitial loaded on the way
 * home.
 */
#include "sentence/play/scene_handler.h"

#include "ads/interstitials.h"
#include "platform/scene/scenes.h"
#include "sentence/menus/home/home_scene_script.h"
#include "sentence/play/fixtures.h"
#include "sentence/play/level_generator.h"
#include "services/transition_manager.h"

namespace hm::sentence {

void SceneHandler::GoToHomeScreen() {
    LoadInterstitialAds::LoadInterstitial(false);
    playSound(kPanelSound);
    // Needs the gameplay screen's LevelGenerator, so it has to run before the scene changes.
    LevelGenerator::Instance->logLevelEvent("QTN_Level Back Button Pressed");
    HomeSceneScript::backFromGamePlay = true;
    goToScene(scene_index::kSentenceLevels);
}

void SceneHandler::GoToLevelScreen() {
    playSound(kPanelSound);
    scenes().load("LevelSelect_Scene");
}

void SceneHandler::GoToGameplayScreen() {
    playSound(kPanelSound);
    scenes().load("Gameplay_Scene");
}

}  // namespace hm::sentence
