/*
 * Assembles the board scene and wires its nodes to the components that drive them. The helpers
 * each build one part, and the larger ones hand its texts and nodes to GameManager, drawLine or
 * ShowHint through their fields; buildBoard then ties the parts together with BoardLayout. The
 * order of calls matters, because later steps read fields that earlier ones fill, such as
 * verseText_main.
 */
#include "theme/effects.h"
#include "theme/verse_block.h"
#include "theme/widgets.h"
#include "theme/word_pill.h"
#include "wordsearch/play/board_layout.h"
#include "wordsearch/play/draw_line.h"
#include "wordsearch/play/game_manager.h"
#include "wordsearch/play/generator.h"
#include "wordsearch/play/show_hint.h"
#include "wordsearch/scenes/pieces.h"
#include "wordsearch/scenes/scenes.h"

namespace hm::wordsearch {
namespace {

using namespace theme;

constexpr int kBackgroundCount = 12;
constexpr float kCardWidth = kReference.x - 2 * kMargin;
constexpr float kGridPadding = 16;

// Cells and lines are scaled to the grid; at this size a line covers about three quarters of its cell.
constexpr float kCellSize = 116;

Node& cell(Node& container) {
    Node& node = container.addChild("block").place(anchor::kCentre, {0, 0}, Vec2(kCellSize));
    node.tag = "block";
    node.add<Image>(kClear);
    // Must stay the first child: clearGrid takes child(0) out as the letter when the level is won.
    label(node, "Letter", "", bold(68));
    return node;
}

Node& selectionLine(Node& layer) {
    Node& node = layer.addChild("Line");
    node.add<Line>(kGold.withAlpha(0.9f), 0).local = true;
    return node;
}

// A teal ring, faintly filled.
Sprite hintRing() {
    constexpr int kSize = 160;
    constexpr float kOuter = 73, kInner = 63, kFill = 0.14f;
    const auto byte = [](float share) { return static_cast<uint8_t>(std::lround(255 * share)); };
    Bitmap ring(kSize, kSize);
    // Distance from the centre decides the alpha: 0.14 within 62 pixels, 1 from 64 to 72, 0 beyond
    // 74. The two-pixel ramps between them smooth the edges; at 63 the alpha is 0.57, stored as
    // 145.
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float radius = glm::length(Vec2(x, y) - (kSize - 1) / 2.f);
            const float alpha = glm::mix(kFill, 1.f, glm::smoothstep(kInner - 1, kInner + 1, radius)) *
                                (1 - glm::smoothstep(kOuter - 1, kOuter + 1, radius));
            ring.at(x, y) = {byte(kTeal.r), byte(kTeal.g), byte(kTeal.b), byte(alpha)};
        }
    }
    return Sprite(std::move(ring));
}

Node& addVerseCard(Node& board, GameManager& game) {
    Node& paper = card(board, "VerseCard", kPaper).node();
    paper.place(anchor::kTop, {0, 0}, {kCardWidth, 0});
    const VerseBlock text = verseBlock(paper, "verseText_main", "authorText_main", 40);
    text.root.fill({.left = 26, .top = 22, .right = 26, .bottom = 6});
    text.verse.style.lineHeight = 1.3f;
    game.verseText_main = text.verse;
    game.authorText_main = text.reference;
    return paper;
}

Node& addGrid(Node& board, Node& pillPlace) {
    Node& paper = card(board, "GridCard").node().place(anchor::kTop, {0, 0}, Vec2(kCardWidth));
    Node& lines = paper.addChild("Lines");
    Node& trail = paper.addChild("Trail").place(anchor::kCentre, {0, 0}, Vec2(96)).setActive(false);
    trail.add<Image>(kGold.withAlpha(0.16f), kRound);

    Node& cells = paper.addChild("BlocksContainer");
    cells.pivot = anchor::kBottom;
    // Narrower than the card by the padding on both sides, 32 units in all.
    cells.place(anchor::kBottom, {0, kGridPadding}, Vec2(kCardWidth - 2 * kGridPadding));

    Text& letters = wordPill(pillPlace, "displayLabel");
    letters.node().sizeDelta.y = 64;
    letters.style.size = 38;
    letters.style.letterSpacing = 0.08f;
    letters.node().get<Image>()->shadow = kShadow;

    Node& prompt = card(pillPlace, "Advice", kInk.withAlpha(0.85f), kRound).node();
    // levelNumber is read once, while the scene is built, so it must already name the level about
    // to be played.
    prompt.place(anchor::kCentre, {0, 0}, {580, 60}).setActive(GameManager::levelNumber == 1);
    label(prompt, "Text", "Find each blue word and drag along it", bold(27, kPaper));

    auto& drag = cells.add<drawLine>();
    drag.LineDrawer = selectionLine;
    drag.lineLayer = lines;
    drag.trail = trail;
    drag.displayLabel = letters;
    drag.prompt = prompt;
    return paper;
}

void addHintButton(const Page& page) {
    Button& button = page.headerButton("HintBtn", "lightbulb");
    auto& hint = button.node().add<ShowHint>();
    // The icon has to be child 0 and carry a Text; it is fetched before the badge is added, which
    // brings a Text of its own.
    hint.symbol = button.node().child(0).get<Text>();
    hint.hintText = badgeText(badge(button.node()));
    button.onClick(hint, &ShowHint::hintButtonClicked);
}

}  // namespace

void buildBoard(Scene& scene) {
    addBackstage(scene);
    // The generator picks the background; this one stays only behind a level that is refused.
    const Page screen = page(scene, {.background = "WordSearch/sky", .titleName = "LevelNumber"});

    Node& controller = scene.add("GameManager");
    auto& game = controller.add<GameManager>();
    controller.add<WordSearchGenerator>();
    game.levelNumLabel = screen.title;
    game.BgImage = screen.background;
    // Names run from Bg_1 to Bg_12, so Bg_n lands at index n - 1.
    for (int n = 1; n <= kBackgroundCount; ++n)
        game.BgSprites.emplace_back(fmt::format("WordSearch/Bg_{}", n));
    game.blockTemplate = cell;
    game.hintSprite = hintRing();
    screen.back->onClick(game, &GameManager::BackToMap);
    addHintButton(screen);

    Node& board = screen.body.addChild("Board").fill();
    auto& layout = board.add<BoardLayout>();
    // Also fills game.verseText_main, which the next line copies.
    layout.verseCard = addVerseCard(board, game);
    layout.verse = game.verseText_main;
    // Made before the grid, as addGrid hangs the word pill and the prompt on it.
    layout.pillPlace = board.addChild("Selection").place(anchor::kTop, {0, 0}, {0, 0});
    layout.gridCard = addGrid(board, *layout.pillPlace);

    game.correctAnsParticle = starBurst(screen.body);
    // Switched off before the node is activated, so that opening the board does not set off the
    // burst.
    game.correctAnsParticle->style.playsWhenShown = false;
    game.correctAnsParticle->node().setActive(true);

    Node& onGrid = layout.gridCard->addChild("GarlandPlace").place(anchor::kBottom, {0, -20}, {0, 0});
    // Has to come before the garland's carrier, which is given game.victoryPopUp dereferenced.
    Node& onCard = addVictoryCard(screen, game, board);
    // Belongs to the body rather than to either card, since it has a place on both.
    Node& flowers = garland(screen.body);
    flowers.add<GarlandCarrier>(onGrid, onCard, *game.victoryPopUp);
    for (Node* set : flowers.children()) game.flowerSets.push_back(set);
}

}  // namespace hm::wordsearch
