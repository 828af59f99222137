/*
 * Builds the victory card, hidden at first, and stores in GameManager the parts that the game
 * fills in or switches later. The trigger "ShowPopUp" starts an animation of one second in which
 * the board fades, the scrim darkens the background and the card comes in. The card's picture and
 * its heading are settled during that animation, not while the scene is built.
 */
#include "platform/motion/ease.h"
#include "theme/popup.h"
#include "theme/verse_block.h"
#include "theme/widgets.h"
#include "wordsearch/play/board_layout.h"
#include "wordsearch/play/game_manager.h"
#include "wordsearch/play/share_and_save.h"
#include "wordsearch/play/victory.h"
#include "wordsearch/scenes/pieces.h"

namespace hm::wordsearch {
namespace {

using namespace theme;

constexpr Vec2 kCardSize{kReference.x - 2 * kMargin, 960};
constexpr float kPadding = 32, kHeadingHeight = 108, kPictureHeight = 320;

void addButtons(Node& foot, GameManager& game) {
    constexpr float kSideButton = 232;
    game.saveBtn = at(roundButton(foot, "SaveBtn", "save_alt", kSand), anchor::kCentre, {-kSideButton, 0});
    game.nextBtn = mainButton(foot, "NextBtn", "Next", 320);
    game.shareBtn = at(roundButton(foot, "ShareBtn", "share", kSand), anchor::kCentre, {kSideButton, 0});

    // Saving and sharing use one component on the game's node. The buttons must be stored in
    // `game` before these lines, which reach them through it.
    auto& pictures = game.node().add<ShareAndSaveImage>();
    game.saveBtn->onClick(pictures, &ShareAndSaveImage::SaveImage);
    game.shareBtn->onClick(pictures, &ShareAndSaveImage::ShareImage);
    game.nextBtn->onClick(game.node().add<VictoryBtnHandler>(), &VictoryBtnHandler::NextBtnClick);

    game.waterMark = label(foot, "WaterMark", "Hallowmere", display(52, kTeal)).node().setActive(false);
}

}  // namespace

Node& addVictoryCard(const Page& page, GameManager& game, Node& board) {
    // The scrim belongs to the background's node and the card to the body, so the scrim dims the
    // scenery and not the card.
    Image& scrim = page.background.node().addChild("Scrim").fill().setActive(false).add<Image>(kScrim);
    Node& popUp = page.body.addChild("VictoryPopUp").fill();
    Image& paper = card(popUp, "VictoryCard", kPaper, 36);
    paper.shadow = kDeepShadow;
    Node& panel = paper.node().place(anchor::kCentre, {0, 16}, kCardSize).setActive(false);

    Text& heading = label(panel, "Heading", "Well done!", bold(46));
    heading.node().bandAtTop(4, kHeadingHeight, kPadding);
    Image& picture = panel.addChild("Picture").add<Image>(kWhite, 22);
    picture.node().bandAtTop(kHeadingHeight, kPictureHeight, kPadding);

    const VerseBlock text = verseBlock(panel, "verseText", "authorText", 44);
    // The verse gets what the other parts leave: 108 + 320 + 52 = 480 from the top and 156 from
    // the bottom, so 324 of the card's 960.
    text.root.fill({kPadding, kHeadingHeight + kPictureHeight + 52, kPadding, 156});
    game.verseText = text.verse;
    game.authorText = text.reference;

    addButtons(panel.addChild("Buttons").bandAtBottom(40, kMainButtonHeight), game);
    game.Capture_PopUp = flash(page.root, "Capture_PopUp").setActive(false);
    game.SaveImage_PopUp = note(page.root, "SaveImage_PopUp", "Saved to your gallery").setActive(false);

    // The solved board is left in view for a moment, and gives way to the card.
    const auto arrive = [&, &background = page.background, &title = page.title](float progress) {
        // Nothing moves in the first half. The board is gone at 0.75, but the card starts at 0.68,
        // so the two overlap for a moment.
        const float leaving = within(progress, 0.5f, 0.75f), coming = within(progress, 0.68f, 1);
        board.setActive(leaving < 1).alpha = 1 - leaving;
        scrim.node().setActive(true).alpha = leaving;
        title.color = title.color.toward(kPaper, leaving);
        // Copied here, as the background may have been changed since the scene was built.
        picture.sprite = background.sprite;
        // Levels are numbered from 1, so this holds only once levelNumber has moved on past the
        // last one.
        if (GameManager::levelNumber > kLevelCount) heading.text = "That was the last verse!";
        // The card is fully opaque half way through its arrival, while its size goes on settling;
        // OutBack carries it a little beyond 1 first.
        panel.setActive(coming > 0).alpha = std::min(2 * coming, 1.f);
        panel.squeeze = glm::mix(0.9f, 1.f, ease(Ease::OutBack, coming));
    };
    game.victoryPopUp = popUp.add<Animator>()
                            .state("Hidden")
                            .state("Shown", {.length = 1, .pose = arrive})
                            .onTrigger("ShowPopUp", "Shown");
    // A point without size at the middle of the picture's lower edge, from which the garland is
    // placed.
    return picture.node().addChild("GarlandPlace").place(anchor::kBottom, {0, 0}, {0, 0});
}

}  // namespace hm::wordsearch
