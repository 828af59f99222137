/*
 * Runs the word search's title view and level grid, which are two arrangements of the same screen.
 * placesFor gives the resting place of each layer in either view; setHomeScreen jumps there, while
 * slide moves there over time. setLevelScreen rebuilds the tiles from the stored progress, and a
 * tile's click passes its number to GameManager before the game scene opens.
 */
#include "wordsearch/menus/level_btn_placing.h"

#include "ads/interstitials.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/motion/tween.h"
#include "platform/services/settings.h"
#include "services/scene_index.h"
#include "theme/level_grid.h"
#include "toolkit/audio/sfx_sound.h"
#include "wordsearch/play/game_manager.h"
#include "wordsearch/play/level_transition.h"
#include "wordsearch/play/read_xml.h"

namespace hm::wordsearch {
namespace {

constexpr float kSlideSeconds = 0.5f;

// Of each layer's width: the nearer it is, the further it moves.
constexpr float kTreesShift = 0.23f, kNearShift = 0.12f, kFarShift = 0.06f;

constexpr int kEasyLevels = 5;

void slideTo(Node& node, float x) {
    // Ends a slide still under way, or two tweens would pull the node to different places.
    tween::killAll(node);
    tween::moveAnchoredTo(node, {x, node.anchoredPosition.y}, kSlideSeconds);
}

}  // namespace

void LevelBtnPlacing::onStart() {
    // The shifts are measured first, because setHomeScreen places the layers by them.
    shiftPoint = levelScreen->size().x;
    shiftTrees = kTreesShift * trees->size().x;
    shiftMountain1 = kNearShift * mountain1->size().x;
    shiftMountain2 = kFarShift * mountain2->size().x;
    setHomeScreen();
    setLevelScreen(0, columns, 1);
}

std::vector<std::pair<Node*, float>> LevelBtnPlacing::placesFor(bool title) const {
    // Layers rest on opposite sides of 0 in the two views, so they travel twice their shift: trees
    // 1000 wide go from 230 to -230.
    const float side = title ? 1 : -1;
    return {{levelScreen, title ? shiftPoint : 0},
            {playBtn, title ? 0 : -shiftPoint},
            {trees, side * shiftTrees},
            {mountain1, side * shiftMountain1},
            {mountain2, side * shiftMountain2}};
}

void LevelBtnPlacing::setHomeScreen() {
    // Reads the flag and clears it in one step: the title view is laid out if it was set, and the
    // level view on a later call unless it is set again.
    for (const auto& [object, x] : placesFor(std::exchange(homeScreenBool, false)))
        object->anchoredPosition.x = x;
}

void LevelBtnPlacing::slide(bool toTitle) {
    for (const auto& [object, x] : placesFor(toTitle)) slideTo(*object, x);
    // The icons have no stored places and move from where they stand, so slides to and fro have to
    // alternate.
    for (Node* icon : moreAppsIcons)
        if (icon) slideTo(*icon, icon->anchoredPosition.x + (toTitle ? shiftPoint : -shiftPoint));
}

void LevelBtnPlacing::showLevelScreen() {
    log::info("show level screen");
    slide(false);
    backFromGameScene = true;
}

void LevelBtnPlacing::showHomeScreen() {
    slide(true);
}

void LevelBtnPlacing::moreAppPlacing_onBack() {
    for (Node* icon : moreAppsIcons)
        if (icon && backFromGameScene) icon->anchoredPosition.x -= shiftPoint;
}

void LevelBtnPlacing::setLevelScreen(int /*totalLevels*/, int columnCount, int Unlocked) {
    using theme::LevelState;
    Node& grid = node();
    grid.destroyChildren();
    // Unlocked merely seeds the progress when none is stored; after that the stored number wins.
    if (!settings().has(kUnlockedKey)) settings().setInt(kUnlockedKey, Unlocked);
    const int open = std::max(settings().getInt(kUnlockedKey, Unlocked), 1);

    const float width = grid.size().x;
    // Rounds up, so that a part-filled row counts: 23 levels in 5 columns make 5 rows.
    rows = (ReadXml::levelCount() + columnCount - 1) / columnCount;
    btnSize = width / (columnCount + 1);
    const float gap = 0.75f * btnSize / columnCount, pitch = btnSize + gap;
    // The centre of the first tile, from the grid's middle. A width of 600 with 5 columns gives
    // buttons of 100, gaps of 15 and a first x of -235, so the tile's edge is 15 inside the grid.
    const Vec2 first{gap + (btnSize - width) / 2, -btnSize};
    grid.sizeDelta.y = pitch * (rows + 1);

    for (int k = 0; k < ReadXml::levelCount(); ++k) {
        Node& tile = instantiate(levelBtnTemplate, grid);
        // The name is more than a label: levelBtnClick reads the level number back from it.
        tile.name = tile.child(0).get<Text>()->text = std::to_string(k + 1);
        tile.scale = lift(Vec2(btnSize / tile.size().x), 1);
        tile.setLocalPosition(first + Vec2(k % columnCount, -(k / columnCount)) * pitch);
        tile.get<Button>()->setInteractable(k < open);
        tile.alpha = 1;  // a locked tile has a look of its own, and would be unreadable if dimmed too
        // With open at 4, levels 1 to 3 are done, 4 is open and the rest are locked.
        const LevelState reached = k + 1 == open ? LevelState::Open : LevelState::Done;
        theme::showLevelState(tile, k < open ? reached : LevelState::Locked);
    }
    SnapTo();
}

void LevelBtnPlacing::SnapTo() {
    if (!settings().has(kUnlockedKey) || node().childCount() == 0) return;
    // The stored number may lie past the last tile, so it is held to the tiles that exist.
    const int level = std::clamp(settings().getInt(kUnlockedKey, 1), 1, node().childCount());
    // The first row sits at -btnSize, so this comes to the row's index times the pitch: 0 for the
    // first row, 230 for the third with a pitch of 115.
    scrollContent->anchoredPosition.y = -node().child(level - 1).localPosition().y - btnSize;
    scrollView->settle();
}

void LevelScreenBtnManager::categoryButton() {
    const int open = node().name == "Easy" ? kEasyLevels : 1;
    LevelBtnPlacing::Instance->setLevelScreen(0, LevelBtnPlacing::columns, open);
}

void LevelScreenBtnManager::playBtnClick() {
    LevelBtnPlacing::Instance->showLevelScreen();
}

void LevelScreenBtnManager::backBtnClick() {
    leaveThroughAdTo(scene_index::kWordSearchMap);
}

void LevelScreenBtnManager::levelBtnClick() {
    log::info("Level Btn Click");
    SFXsound::PlaySound("level selection click");
    // Must be set before the transition starts. A name that is not a number opens level 1.
    GameManager::levelNumber = parseInt(node().name).value_or(1);
    logLevelOpened();
    run(LevelTransition::Instance->SceneTransition("WordSearch"));
}

}  // namespace hm::wordsearch
