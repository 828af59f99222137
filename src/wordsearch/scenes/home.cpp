/*
 * Assembles the home screen, on which the title view and the level screen share one body over a
 * layered landscape. The views, the grid and the three layers are built first and then handed to
 * LevelBtnPlacing, which holds all that has to be moved together. Clicks leave through
 * LevelScreenBtnManager, or through stepBack() for the two buttons that go back.
 */
#include "theme/level_grid.h"
#include "theme/widgets.h"
#include "wordsearch/menus/home_fittings.h"
#include "wordsearch/menus/level_btn_placing.h"
#include "wordsearch/scenes/pieces.h"
#include "wordsearch/scenes/scenes.h"

namespace hm::wordsearch {
namespace {

using namespace theme;

// The picture has a mirrored copy on each side, so that no slide and no window shows its end.
Node& landscapeLayer(Node& sky, const std::string& name, float raised) {
    // The copies stand 1398 units to either side of the middle, so pictures 1400 wide overlap by 2
    // and leave no gap. Mirroring them makes equal edges meet.
    constexpr Vec2 kSize{1400, 700};
    Node& layer = sky.addChild(name).place(anchor::kBottom, {0, 0}, kSize);
    layer.pivot = anchor::kBottom;
    for (int copy : {-1, 1, 0}) {
        Node& picture =
            layer.addChild("Picture").place(anchor::kCentre, {copy * (kSize.x - 2), raised}, kSize);
        picture.add<Image>(Sprite("WordSearch/" + name));
        if (copy != 0) picture.scale.x = -1;
    }
    return layer;
}

// Adds a new manager to the button's own node at each call, so what one manager keeps in its plain
// fields is not seen by another button's.
void connect(Button& button, void (LevelScreenBtnManager::*action)()) {
    button.onClick(button.node().add<LevelScreenBtnManager>(), action);
}

// Passed to LevelBtnPlacing as a function, not as a finished button. A tile starts with number 0
// at the top centre of the grid, wherever the other tiles are.
Node& levelButton(Node& grid) {
    Button& button = levelTile(grid, "Level", 0);
    connect(button, &LevelScreenBtnManager::levelBtnClick);
    return button.node().place(anchor::kTop, {0, 0}, Vec2(140));
}

// Shared by "Exit" on the title and "Title" on the level screen; backFromLevelScreen() gets no
// hint which of them was pressed. Without an instance the click does nothing.
void stepBack() {
    if (MainBackgroundSound::Instance) MainBackgroundSound::Instance->backFromLevelScreen();
}

// The title and its buttons, which slide as one.
Node& addTitleView(Node& window) {
    Node& view = window.addChild("TitleView").fill();
    Text& heading = label(view, "Heading", "Word search", display(104, kInk));
    heading.node().place(anchor::kCentre, {0, 380}, {660, 150});
    Text& motto = label(view, "Motto", "Seek, and you will find", reference(40));
    motto.node().place(anchor::kCentre, {0, 280}, {600, 60});

    connect(at(mainButton(view, "PlayBtn", "Play"), anchor::kBottom, {0, 270}),
            &LevelScreenBtnManager::playBtnClick);
    at(quietButton(view, "ExitBtn", "Exit", 260), anchor::kBottom, {0, 146}).onClick(stepBack);
    return view;
}

}  // namespace

void buildHomeScreen(Scene& scene) {
    addBackstage(scene);
    const Page screen = page(scene, {.background = "WordSearch/sky"});
    scene.camera.node().add<CameraScript>(screen.background.sprite);
    scene.add("WordSearchKeeper").add<MainBackgroundSound>();
    connect(*screen.back, &LevelScreenBtnManager::backBtnClick);

    screen.body.clipsChildren = true;
    Node& titleView = addTitleView(screen.body);
    Node& levelScreen = screen.body.addChild("LevelScreen").fill();
    ScrollView& view = scrollView(levelScreen);
    // Keeps the lowest 124 units free for the two buttons below the list.
    view.node().fill({.bottom = 124});
    at(quietButton(levelScreen, "TitleBtn", "Title", 240), anchor::kBottom, {-132, 60}).onClick(stepBack);
    connect(at(quietButton(levelScreen, "CategoryBtn", "My level", 240), anchor::kBottom, {132, 60}),
            &LevelScreenBtnManager::categoryButton);

    Node& grid = Grid(view, "LevelGrid").content;
    auto& placing = grid.add<LevelBtnPlacing>();
    placing.levelScreen = levelScreen;
    // Despite the field's name this is the whole title view, with heading, motto and both buttons.
    placing.playBtn = titleView;
    placing.scrollView = view;
    placing.scrollContent = grid;
    placing.levelBtnTemplate = levelButton;

    Node& sky = screen.background.node();
    // Each layer is added after the one before it and set lower: 130, 0, then -40.
    placing.mountain2 = landscapeLayer(sky, "mountain2", 130);
    placing.mountain1 = landscapeLayer(sky, "mountain1", 0);
    placing.trees = landscapeLayer(sky, "trees", -40);

    addSettingsFan(screen);
    addHomePopups(screen);
}

}  // namespace hm::wordsearch
