/*
 * Builds the game-selection screen: a page with a stack of equal cards, each wired to the
 * controller's launch method for its game. LevelCompleted sits on the page's root, and each card
 * hands it the bar and label it has to fill. The order of the gameCard calls is the order from top
 * to bottom.
 */
#include "shell/game_faces.h"
#include "shell/launchers.h"
#include "shell/level_completed.h"
#include "shell/scenes/scenes.h"
#include "theme/page.h"
#include "verse/handoff.h"

namespace hm {

using namespace theme;

namespace {

// Must equal the number of gameCard calls below, since each card takes one slot of 1 / kCards.
constexpr int kCards = 5;
constexpr float kTallestSlot = 228, kGap = 22;

// The next card down. The cards share the list's height between them.
Button& gameCard(Node& list, std::string name, const GameFace& face, LevelCompleted::Display& progress,
                 std::string progressName) {
    constexpr float kTile = 136, kTextLeft = kTile + 52, kCountWidth = 156;
    // Taken before the new card joins the list, while childCount() is still its index. The third
    // card finds 2 children, so its top is 0.6 and it spans 0.4 to 0.6.
    const float top = 1 - static_cast<float>(list.childCount()) / kCards;
    Node& node = card(list, std::move(name)).node();
    // Half the gap above and half below each card leaves 22 between neighbours.
    node.span({0, top - 1.f / kCards}, {1, top}, Insets::sides(kMargin, kGap / 2));
    // The tile's centre lies at 92, so it covers 24 to 160; the words start at 188, which leaves
    // 28 between them, the same as their right margin.
    at(gameTile(node, face, kTile), anchor::kLeft, {24 + kTile / 2, 0});

    Node& words = node.addChild("Words").fill({.left = kTextLeft, .right = 28});
    // At 140 high the block holds the name (50), the tagline (40) and the progress row (38) with
    // 12 to spare, however tall the card is.
    words.maxSize.y = kTile + 4;
    label(words, "GameName", face.name, bold(38, kInk, Align::Start)).node().bandAtTop(0, 50);
    label(words, "Tagline", face.tagline, plain(28, kSoftInk, Align::Start)).node().bandAtTop(50, 40);

    Node& row = words.addChild("Progress").bandAtBottom(0, 38);
    // `progress` is a reference into LevelCompleted, so these assignments are what connect the
    // card to the numbers.
    progress.bar = progressBar(row, "Bar", face.color);
    // The parent is sized rather than the bar itself, because the bar's own fill shows the
    // progress. Its right inset keeps the track clear of the count.
    progress.bar->node().parent()->fill({.right = kCountWidth}).maxSize.y = 14;
    progress.label = label(row, std::move(progressName), "", bold(28, kInk, Align::End));
    // Moved left by half its width, 78, so that its right edge meets the row's.
    progress.label->node().place(anchor::kRight, {-kCountWidth / 2, 0}, {kCountWidth, 38});

    // The button sits on the card itself, so the whole card can be pressed.
    Button& button = node.add<Button>();
    button.pressedSize = 0.97f;
    return button;
}

}  // namespace

void buildGameSelection(Scene& scene) {
    using Controller = GameSelectionController;
    const Page page = theme::page(scene, {.title = "Choose a game", .background = "Menus/morning"});
    auto& controller = page.root.add<Controller>();
    auto& progress = page.root.add<LevelCompleted>();
    page.back->onClick(controller, &Controller::BackTOHome);

    Node& list = page.body.addChild("Games").fill({.bottom = kGap / 2});
    // Caps the list at 5 × 228 = 1140, so on a tall screen the cards stop growing at 206 once the
    // gap is taken off.
    list.maxSize.y = kCards * kTallestSlot;
    // The mode string is bound to the click here, which lets one GoToScene serve both verse cards.
    gameCard(list, "Play_Categories", kVersesFace, progress.Cat_Completed, "Cat_Completed")
        .onClick(controller, &Controller::GoToScene, std::string(verse::kCategoryMode));
    gameCard(list, "Play_Path", kPathFace, progress.Path_Completed, "Path_Completed")
        .onClick(controller, &Controller::GoToScene, std::string(verse::kRandomMode));
    gameCard(list, "Play_Crossword", kCrosswordFace, progress.Crossword_Completed, "Crossword_Completed")
        .onClick(controller, &Controller::LoadCrossword);
    gameCard(list, "Play_WordSearch", kWordSearchFace, progress.Glimfold_Completed, "Glimfold_Completed")
        .onClick(controller, &Controller::LoadGlimfold);
    gameCard(list, "Play_Sentence", kSentenceFace, progress.Strandory_Completed, "Strandory_Completed")
        .onClick(controller, &Controller::LoadStrandory);
}

}  // namespace hm
