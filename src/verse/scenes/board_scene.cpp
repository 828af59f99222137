/*
 * Builds the board screen and connects its parts. The page comes first, then the
 * MainGamePlayController on its root, whose references the helpers fill in as they make the ring,
 * the texts and the buttons. Last comes a separate node whose script is given that controller, the
 * ring and the page's root to work with. The order matters, because later steps read nodes that
 * earlier ones stored.
 */
#include "theme/effects.h"
#include "theme/letter_disc.h"
#include "theme/page.h"
#include "theme/verse_block.h"
#include "theme/word_pill.h"
#include "verse/play/ask_friend.h"
#include "verse/play/board.h"
#include "verse/play/board_controls.h"
#include "verse/play/verse_card.h"
#include "verse/rules/ring.h"
#include "verse/scenes/scenes.h"

namespace hm::verse {
namespace {

// Reaches 74 beyond kRingRadius on each side, which leaves room for the circles centred on the
// ring.
constexpr float kPlateDiameter = 2 * kRingRadius + 148;
constexpr float kVerseSizeUnit = 2.35f;

// The backgrounds are painted to carry text down to a little below this share of the screen's height.
constexpr float kFootOfVerse = 0.54f;

Node& addRing(Node& body) {
    Node& ring = theme::wheelPlate(body, "Wheel", kPlateDiameter);
    // Dark, or the pale circles would be lost against snow, and a low moon be taken for one of them.
    ring.get<Image>()->color = theme::kNight.withAlpha(0.42f);
    // The offset is worked out from the plate's diameter, so a change to kRingRadius moves the
    // plate as well as resizing it.
    theme::at(ring, {0.5f, 0.04f}, {0, kPlateDiameter / 2 - 20});
    for (int i = 1; i <= kAnchorCount; ++i)
        theme::at(ring.addChild(fmt::format("B_{}", i)), anchor::kCentre, anchorPosition(i)).tag = "Points";
    return ring;
}

void addTexts(const theme::Page& page, Node& ring, MainGamePlayController& screen) {
    const auto block = theme::verseBlock(page.column, "QuoteText", "WriterNameText", 20);
    // Takes the column from kFootOfVerse up to its top, less the insets that keep the text clear
    // of the header and the sides.
    block.root.span({0, kFootOfVerse}, {1, 1}, {theme::kMargin, theme::kHeaderHeight, theme::kMargin, 36});
    block.verse.style.sizeUnit = kVerseSizeUnit;
    screen.QuoteText = block.verse;
    screen.WriterNameText = block.reference;
    screen.LevelNumber = page.title;

    screen.mainText = theme::at(theme::wordPill(ring, "Maintxt"), anchor::kTop, {0, 52});
    screen.mainTextGO = screen.mainText->node().restAt(5);
}

void addButtons(const theme::Page& page, Node& ring, MainGamePlayController& screen) {
    // onClick hands the button back, so one statement can both connect it and store it in the
    // controller.
    screen.BackTOLevel = page.back->onClick(screen, &MainGamePlayController::BackToLevel);
    screen.Shuffle = theme::at(theme::roundButton(ring, "Shuffle", "shuffle"), anchor::kBottom, {-288, 36})
                         .onClick(screen, &MainGamePlayController::Fn_Shuffle);
    screen.Hint = theme::at(theme::roundButton(ring, "Hint", "lightbulb"), anchor::kBottom, {288, 36})
                      .onClick(screen, &MainGamePlayController::hint);
    theme::badge(screen.Hint->node());

    screen.AskFriend = page.headerButton("AskFriend", "group");
    auto& ask = screen.AskFriend->node().add<AskFriend>();
    screen.AskFriend->onClick(ask, &AskFriend::OnClicked_AskFriends);
    // Reads Shuffle and Hint from the controller, so it must come after both are made. For the ask
    // button itself the list takes its first child, not the node that carries AskFriend.
    ask.AllBtns = {page.back->node(), screen.Shuffle->node(), screen.Hint->node(), ask.node().child(0)};
    ask.Stuckhere =
        theme::card(page.column, "Stuckhere", theme::kPaper, kRound).node().bandAtBottom(24, 76, 110);
    // The card is switched off as its label is added, so it starts hidden with its text already in
    // place.
    theme::label(ask.Stuckhere->setActive(false), "Text", "I'm stuck here. Can you help?", theme::bold(30));
}

}  // namespace

void buildBoard(Scene& scene) {
    const auto page = theme::page(scene, {.backName = "BackTOLevel", .titleName = "LevelNumber"});
    auto& screen = page.root.add<MainGamePlayController>();
    screen.mainBg = page.background;
    screen.Particles_Effects = page.background.node().addChild("Particles_Effects").fill();
    // One effect is made for each kind, in the order of the enum's values, and all of them start
    // switched off.
    for (int kind = 0; kind < theme::kAmbienceCount; ++kind)
        theme::ambience(*screen.Particles_Effects, static_cast<theme::Ambience>(kind))
            .node()
            .setActive(false);

    Node& ring = addRing(page.body);
    addTexts(page, ring, screen);
    addButtons(page, ring, screen);
    page.root.add<AppexstistOrNOt>();

    auto& board = scene.add("Controller").add<script>();
    board.screen = screen;
    board.circleParent = ring;
    board.cardParent = page.root;
    board.CLManager = CLineManager::create(ring);
    // The same anchor and offset as the word pill in addTexts, so that the burst appears where the
    // word is shown. Move the two together.
    board.stars = theme::at(theme::starBurst(ring).node(), anchor::kTop, {0, 52});
    board.hand = theme::tutorialHand(ring, "TutorialHand").setActive(false).add<TutorialHand>();
}

}  // namespace hm::verse
