/*
 * Sets up the level map when it opens and answers its taps. The start pass names each tile after
 * its level, and a tap reads that number back out of the name to choose the level that the game
 * screen opens.
 */
#include "wordsearch/menus/level_controller.h"

#include "ads/interstitials.h"
#include "platform/core/strings.h"
#include "platform/services/settings.h"
#include "services/transition_manager.h"
#include "toolkit/audio/sfx_sound.h"
#include "wordsearch/play/game_manager.h"

namespace hm::wordsearch {

void LevelController::onStart() {
    using theme::LevelState;
    // With no stored frontier this is 0, which no level matches, so every tile stays disabled and
    // locked.
    const int frontier = settings().has(kFrontierKey) ? frontierLevel() : 0;
    for (int level = 1; level <= GameManager::WordSearrchTotalLevels; ++level) {
        Node& tile = AllBtnsParent->child(level - 1);
        tile.name = fmt::format("Btn_{}", level);
        tile.get<Button>()->setEnabled(level <= frontier);
        const LevelState other = level < frontier ? LevelState::Done : LevelState::Locked;
        theme::showLevelState(tile, level == frontier ? current : other);
    }
    // Clamped because the frontier can be 0: tile 1 is centred then, and the last tile for a
    // frontier beyond the last level.
    const Node& nearest = AllBtnsParent->child(std::clamp(frontier, 1, kLevelCount) - 1);
    AllBtnsParent->getAbove<ScrollView>()->centreOn(nearest);
}

void LevelController::OnLevel_btnClicked() {
    SFXsound::PlaySound("back button");
    GameManager::levelNumber = numberInName(pointerEvents().selected()->name).value_or(1);
    goToScene(scene_index::kWordSearch);
}

void LevelController::OnclickBackBtn() {
    leaveThroughAdTo(scene_index::kGameSelection);
}

void LevelController::BackToHome1() {
    for (std::string_view name : DestroyList1)
        if (Node* kept = world().find(name)) kept->destroy();
}

}  // namespace hm::wordsearch
