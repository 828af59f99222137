// The gameplay screen: the answer box above, the tray of words below, and its two popups.
#include "platform/ui/input.h"
#include "sentence/play/game_handler.h"
#include "sentence/play/level_generator.h"
#include "sentence/play/scene_handler.h"
#include "sentence/scenes/pieces.h"
#include "sentence/scenes/scenes.h"

namespace hm::sentence {
namespace {

using namespace theme;

// The board has units of its own, in which the largest tab is about as high as a round button.
constexpr float kBoardUnit = 0.55f;
constexpr float kAreaMargin = 54, kAreaPadding = 18, kAreaRadius = 56, kFirstRowInset = 46;

// RowStart is a point without size, 46 units below the middle of the area's top edge.
Node& area(Node& board, std::string name, float margin) {
    Node& node = board.addChild(std::move(name)).fill(Insets::sides(margin));
    node.addChild("RowStart").place(anchor::kTop, {0, -kFirstRowInset}, {0, 0});
    return node;
}

void glaze(Node& node, Color color) {
    Image& glass = node.add<Image>(color, kAreaRadius);
    glass.borderWidth = 3;
    glass.borderColor = kPaper.withAlpha(0.14f);
}

void addBoard(Node& body, LevelGenerator& generator) {
    Node& board = scaledArea(body.addChild("PlayArea").fill({.top = 8, .bottom = 16}), "Board", kBoardUnit);

    // Higher than the page's body by just the margins that the two areas leave above and below them.
    const float reach = 0.5f / kBoardUnit / (2 * LevelGenerator::kAreaOffset + LevelGenerator::kAreaHeight);
    // The divisor is the share of the board's height that the two areas span, and kBoardUnit
    // undoes the board's scaling. Were that share 0.8, the reach would be 0.5 / 0.55 / 0.8 = 1.14,
    // the board 2.27 bodies high before scaling and 1.25 after it, and 0.8 of that is one body.
    board.anchorMin.y = 0.5f - reach;
    board.anchorMax.y = 0.5f + reach;

    generator.wordBox = area(board, "WordBox", kAreaMargin);
    glaze(*generator.wordBox, kPaper.withAlpha(0.13f));
    // The tray is 18 units narrower on each side than the answer box, which keeps the words off
    // the edge. Its backing reaches out by the same 18, so both panes of glass end 54 units from
    // the board's sides.
    generator.optionsTray = area(board, "OptionsTray", kAreaMargin + kAreaPadding);
    glaze(generator.optionsTray->addChild("Backing").fill(Insets::sides(-kAreaPadding)),
          kNight.withAlpha(0.5f));
}

// The badge is its own label, and so the button's child 1 is the count.
Text& countBadge(Node& button) {
    Node& disc = badge(button);
    // The style is read from the badge's own label, so that label may be destroyed only after this
    // line.
    Text& count = disc.add<Text>("", badgeText(disc).style);
    disc.child(0).destroy();
    return count;
}

// A verse half built, with the hand on its next word.
void drawExample(Node& frame) {
    frame.add<Image>(Sprite("AllBG/3"), Image::Fit::Cover, kRadius).coverFrom.y = 0.6f;
    const auto tab = [&](std::string word, Vec2 centre, float width, Color color) {
        Node& tile = card(frame, "Example", color, 18).node().place(anchor::kCentre, centre, {width, 76});
        label(tile, "Text", std::move(word), scripture(40));
    };
    // The first two tabs share a row: one spans -130 to 2 and the other 16 to 100, a gap of 14.
    // The third lies below them, with the hand near its lower right corner.
    tab("God", {-64, 84}, 132, kGold);
    tab("is", {58, 84}, 84, kGold);
    tab("love.", {0, -44}, 146, kPaper);
    Node& hand = at(tutorialHand(frame, "Hand"), anchor::kCentre, {74, -76});
    hand.sortingOrder.reset();
    hand.scale = Vec3(0.8f);
}

// The button, the close cross and the back key all end in TutorialClosed, so whatever closing has
// to do belongs there.
Node& tutorial(Node& canvas, GameHandler& game) {
    auto frame = zoomingPopup(canvas, "TutorialPopup", {.title = "How to play"});
    drawExample(frame.row("Picture", 310));
    frame.paragraph("Rule", "Tap the words in reading order to build the verse.", bold(32), 28);
    frame.paragraph("Tip", "Stuck? The light bulb places the next word for you.", plain(30), 12);
    frame.mainButton("TutorialOk", "Got it").onClick(game, &GameHandler::TutorialClosed);
    frame.close->onClick(game, &GameHandler::TutorialClosed);
    frame.root.add<BackKeyCatcher>([&game] { game.TutorialClosed(); });
    return frame.root;
}

// The popup sits inside a root that starts inactive. The root is what the handler is given, so
// switching it on or off takes the backdrop, the panel and the back key's catcher with it.
Node& buyHints(Node& canvas, GameHandler& game) {
    Node& root = canvas.addChild("BuyHintsPopup").fill().setActive(false);
    auto frame =
        popup(root, "Backdrop", {.title = "Need more hints?", .symbol = "lightbulb", .accent = kAmber});
    frame.mainButton("WatchAdBtn", "Watch an ad").onClick(game, &GameHandler::WatchAdForHints);
    // The offer is worded from the handler's own constants, so a change of price or amount there
    // shows here too.
    const auto offer = fmt::format("{} for {} coins", GameHandler::kHintsForCoins, GameHandler::kHintPrice);
    frame.quietButton("SpendCoinsBtn", offer).onClick(game, &GameHandler::SpendCoinsForHint);
    frame.close->onClick(game, &GameHandler::CloseBuyHintPopUp);
    frame.root.add<BackKeyCatcher>([&game] { game.CloseBuyHintPopUp(); });
    return root;
}

}  // namespace

// The handlers are components of the page's root, and are wired by hand as their objects come into
// being. The generator needs its title, background, answer box and tray, and the game handler its
// button, count and two popups. A field left out here is not filled in anywhere else in this
// function.
void buildGameplay(Scene& scene) {
    auto page = gamePage(scene, {.background = "AllBG/1", .titleName = "LevelNumber"});
    page.title.node().sizeDelta.x = 260;
    page.back->onClick(page.root.add<SceneHandler>(), &SceneHandler::GoToHomeScreen);

    auto& generator = page.root.add<LevelGenerator>();
    generator.levelNumber = page.title;
    generator.background = page.background;
    addBoard(page.body, generator);

    auto& game = page.root.add<GameHandler>();
    game._hintBtn = page.headerButton("HintButton", "lightbulb").onClick(game, &GameHandler::OnHintClicked);
    // It reads the button through the handler, so the line that sets _hintBtn has to come first.
    game.hintCount = countBadge(game._hintBtn->node());
    page.headerButton("TutorialButton", "help_outline", 1).onClick(game, &GameHandler::TutorialButtonClicked);

    addLevelCompletePanel(page.root);
    game.TutorialPopup = tutorial(page.root, game);
    game.buyHintsPopup = buyHints(page.root, game);
    addVersePicture(scene, page.root);
}

}  // namespace hm::sentence
