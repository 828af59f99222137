// The category list and the level grid.
#include "sentence/menus/category_controller.h"
#include "sentence/menus/levels_controller.h"
#include "sentence/scenes/pieces.h"
#include "sentence/scenes/scenes.h"
#include "theme/picture_card.h"

namespace hm::sentence {
namespace {

using namespace theme;

// Among the verse boxes' pictures.
constexpr std::array<int, kCategoryCount> kCategoryPictures{25, 4, 2, 6, 10, 8};

// `category` counts from 0 but the node's name from 1: category 0 becomes "Cat_1" with picture 25.
// The completed count is read once, as the card is built, so later progress shows when the list is
// built again.
Button& categoryCard(Grid& grid, int category) {
    Button& button =
        pictureCard(grid, fmt::format("Cat_{}", category + 1), std::string(kCategories[category]),
                    fmt::format("AllVerseBG/{}", kCategoryPictures[category]));
    // Centred at 72 and -38 with a size of 112 by 44, the pill keeps 16 units from the card's left
    // and top edges.
    Node& pill = button.node().addChild("Progress").place(anchor::kTopLeft, {72, -38}, {112, 44});
    pill.add<Image>(kInk.withAlpha(0.86f), kRound);
    label(pill, "Text", fmt::format("{}/{}", completedCount(category), kLevelsInCategory), bold(26, kPaper));
    return button;
}

}  // namespace

void buildCategoryList(Scene& scene) {
    auto page = gamePage(scene, {.title = "Sentence builder", .background = "AllBG/2"});
    auto& controller = page.root.add<CategoryController>();
    page.back->onClick(controller, &CategoryController::BackToHome);

    // Three rows fill the page.
    const float cardHeight = std::min((page.body.size().y - 96) / 3, 400.f);
    // A body 1200 high gives cards of (1200 - 96) / 3 = 368, while one of 1500 would give 468 and
    // is held to 400.
    Grid grid(scrollView(page.body), "Content", {.columns = 2, .cellHeight = cardHeight});
    for (int category = 0; category < kCategoryCount; ++category)
        categoryCard(grid, category).onClick(controller, &CategoryController::OnClicked_Cat);
}

void buildLevelGrid(Scene& scene) {
    // No title text is given here; the title goes to the controller as CatName, along with the
    // grid's content.
    auto page = gamePage(scene, {.background = "AllBG/4", .titleName = "CatName"});
    auto& controller = page.root.add<LevelsController>();
    page.back->onClick(controller, &LevelsController::BackToHome);

    Grid grid(scrollView(page.body), "Content");
    for (int level = 1; level <= kLevelsInCategory; ++level)
        levelTile(grid, "Level", level).onClick(controller, &LevelsController::OnClicked_levelBtn);
    controller.Content = grid.content;
    controller.CatName = page.title;
}

}  // namespace hm::sentence
