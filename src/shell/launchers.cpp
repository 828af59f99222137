/*
 * Leads from the shell's buttons into the games. Most go through launch, which adds the sound and
 * the transition; where a game needs a level chosen, that is done first, so the new scene finds it
 * ready.
 */
#include "shell/launchers.h"

#include "crossword/rules/constants.h"
#include "crossword/rules/prefs.h"
#include "platform/scene/scenes.h"
#include "services/transition_manager.h"
#include "shell/home_script.h"
#include "toolkit/audio/sfx_sound.h"
#include "verse/menus/entry.h"
#include "wordsearch/play/game_manager.h"

namespace hm {

void launch(int sceneIndex) {
    SFXsound::PlaySound("back button");
    goToScene(sceneIndex);
    // Once set, this stays on, so scenes loaded directly later on also fade in.
    if (TransitionManager::instance) TransitionManager::instance->showTransition = true;
}

void launchCrossword() {
    using crossword::Prefs;
    // The unlocked level can run past the last board when all are done: with 50 levels, 50 is
    // brought down to 49.
    Prefs::SetCurrentLevel(std::min(Prefs::UnlockedLevel(), crossword::Const::TOTAL_LEVEL - 1));
    launch(scene_index::kCrosswordBoard);
}

void GameSelectionController::GoToScene(const std::string& mode) {
    SFXsound::PlaySound("back button");
    verse::enterVerseGame(mode);
}

void GameSelectionController::LoadGlimfold() {
    wordsearch::chooseFrontierLevel();
    launch(scene_index::kWordSearch);
}

void GameSelectionController::LoadStrandory() {
    launch(scene_index::kSentenceCategories);
}

void GameSelectionController::BackTOHome() {
    SFXsound::PlaySound("back button");
    // Set before the move, because HomeScript::onStart reads and clears it when the home scene
    // starts.
    HomeScript::fromCategoryScreen = true;
    goToScene(scene_index::kHome);
}

void SelectionManager::ChangeScene(const std::string& SceneName) {
    scenes().load(SceneName);
}

}  // namespace hm
