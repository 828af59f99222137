/*
 * Fills the level grid for the current category and starts the level that is tapped. The choice
 * travels between scenes in CategoryController's static values, set here before the game scene is
 * opened.
 */
#include "sentence/menus/levels_controller.h"

#include "sentence/menus/category_controller.h"
#include "sentence/play/fixtures.h"
#include "services/transition_manager.h"
#include "theme/level_grid.h"

namespace hm::sentence {

void LevelsController::onStart() {
    using enum theme::LevelState;
    // The level ids and the title below both read the category, so one has to be picked first.
    CategoryController::pickFirstIfNone();
    for (int level = 1; level <= kLevelsInCategory; ++level) {
        const LevelId id{CategoryController::setCurrentCategoryNumber, level};
        Node& tile = Content->child(level - 1);
        tile.name = fmt::format("Level_{}", level);
        tile.get<Button>()->setEnabled(id.isOpen());
        // Done is tested first because a finished level is open as well.
        theme::showLevelState(tile, id.isDone() ? Done : id.isOpen() ? Open : Locked);
    }
    CatName->text = CategoryController::setCurrentCategory;
}

void LevelsController::OnClicked_levelBtn() {
    const auto level = pressedNumber(kLevelsInCategory);
    if (!level) return;
    CategoryController::setCurrentLevel = *level;
    goToScene(scene_index::kSentenceGame);
}

void LevelsController::BackToHome() {
    playSound("back button");
    goToScene(scene_index::kSentenceCategories);
}

}  // namespace hm::sentence
