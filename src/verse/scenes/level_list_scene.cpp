/*
 * Builds the level screen with two grids of numbered tiles in one scroll view, and hands both to
 * subCatScript along with the title. Each tile carries its own LevelSelection to take the click.
 */
#include "theme/level_grid.h"
#include "theme/page.h"
#include "verse/menus/level_list.h"
#include "verse/menus/scroll_position.h"
#include "verse/play/board_controls.h"
#include "verse/scenes/scenes.h"

namespace hm::verse {
namespace {

Node& levelGrid(ScrollView& view, std::string name, int levels) {
    theme::Grid grid(view, std::move(name));
    for (int level = 1; level <= levels; ++level) {
        Button& tile = theme::levelTile(grid, fmt::format("lvl_{}", level), level);
        tile.onClick(tile.node().add<LevelSelection>(), &LevelSelection::onClick);
    }
    // The Grid is a local helper, but its content node belongs to the scene and outlives it.
    return grid.content;
}

}  // namespace

void buildLevelList(Scene& scene) {
    const auto page = theme::page(scene, {.background = "Menus/lake", .titleName = "Level_text"});
    page.title.style.sizeUnit = 1.75f;
    page.title.style.size = 24;

    auto& list = page.root.add<subCatScript>();
    list.Level_text = page.title;
    list.ScrollVeiw = theme::scrollView(page.body);
    // The number in the name is not the count: this grid has 50 tiles.
    list.ScrollRect20 = levelGrid(*list.ScrollVeiw, "ScrollRect20", 50);
    list.ScrollRect100 = levelGrid(*list.ScrollVeiw, "ScrollRect100", 100);

    page.root.add<scrollPosSaver>(*list.ScrollVeiw);
    // The board's controller is added here for its back handler; none of its board references are
    // set.
    page.back->onClick(page.root.add<MainGamePlayController>(), &MainGamePlayController::BackToCatFromSubCat);
}

}  // namespace hm::verse
