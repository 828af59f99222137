/*
 * Builds the level map: a scrolling grid of tiles numbered from 1 to kLevelCount. A single
 * LevelController on the page's root takes the clicks of all the tiles and of the back button.
 */
#include "wordsearch/menus/level_controller.h"
#include "wordsearch/rules/progress.h"
#include "wordsearch/scenes/pieces.h"
#include "wordsearch/scenes/scenes.h"

namespace hm::wordsearch {

void buildLevelMap(Scene& scene) {
    addBackstage(scene);
    const auto page = theme::page(scene, {.title = "Word search", .background = "Menus/garden"});
    theme::Grid grid(theme::scrollView(page.body), "AllBtnsParent");

    auto& map = page.root.add<LevelController>(grid.content);
    for (int level = 1; level <= kLevelCount; ++level)
        theme::levelTile(grid, "Btn", level).onClick(map, &LevelController::OnLevel_btnClicked);
    page.back->onClick(map, &LevelController::OnclickBackBtn);
}

}  // namespace hm::wordsearch
