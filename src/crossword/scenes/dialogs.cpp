// The dialogs that can be opened during a level.
#include "crossword/menus/pause_dialog.h"
#include "crossword/play/extra_word_dialog.h"
#include "crossword/scenes/templates.h"
#include "platform/motion/line.h"
#include "theme/letter_disc.h"
#include "toolkit/control/config_controller.h"
#include "toolkit/dialogs/dialog_frame.h"

namespace hm::crossword {
namespace {

using namespace theme;

// A small wheel with a word swiped on it, and the same word on the board.
void swipeIllustration(Node& row) {
    // The letters and kDiscs run in step: the loop counts the letters and uses the same index for
    // the positions, so a longer word needs as many more positions.
    constexpr std::string_view kWord = "JOY";
    constexpr std::array<Vec2, 3> kDiscs{{{-216, -38}, {-150, 44}, {-84, -38}}};
    row.add<Image>(kSand, kRadius);
    Line& line = row.addChild("Line").add<Line>(kGold, 12);
    line.local = true;
    for (size_t i = 0; i < kWord.size(); ++i) {
        // A one-letter string, because a disc and a tile each take their letter as text.
        const std::string letter(1, kWord[i]);
        Node& disc = at(letterDisc(row, "Disc", letter, 72), anchor::kCentre, kDiscs[i]);
        showDiscFace(disc, kSelectedCircle);
        liftOffWheel(disc);
        // The offset that places the disc also becomes a point of the line, so the line bends at
        // the disc's centre and follows if a disc is moved.
        line.points.push_back(lift(kDiscs[i]));
        // Tiles stand 70 apart and are 64 wide, at 78, 148 and 218, which leaves a gap of 6
        // between neighbours. They keep to the right half of the row while the discs take the
        // left.
        at(letterTile(row, "Tile", letter, 64), anchor::kCentre, {78 + 70.f * i, 0});
    }
    icon(row, "arrow_forward", 44, kSoftInk);
}

void tip(Popup& popup, std::string symbol, std::string text) {
    Node& row = popup.row("Tip", 76, 14);
    // The offset 34 is half of the symbol's 68, which sets it against the row's left edge. The
    // text starts at 92, leaving 24 between them, so these numbers change together.
    at(emblem(row, "Symbol", std::move(symbol), 68, kSand, kInk), anchor::kLeft, {34, 0});
    label(row, "Text", std::move(text), plain(28, kInk, Align::Start)).node().fill({.left = 92});
}

void coinBalance(Node& panel) {
    Node& pill = panel.addChild("Balance").place(anchor::kTopLeft, {118, -58}, {180, 60});
    pill.add<Image>(kSand, kRound);
    at(coin(pill, 52), anchor::kLeft, {30, 0}).tag = "RubyBalance";
    // The text starts empty and shares its node with the CurrencyBallance added below.
    Text& count = label(pill, "Coins", "", bold(30));
    // The count has to stay on one line: after the coin's 60 and the margin of 14, a pill 180 wide
    // leaves it 106. Shrinking rather than wrapping makes room for a large balance.
    count.style.wraps = false;
    count.style.shrinksTo = 0.5f;
    count.node().fill({.left = 60, .right = 14}).add<CurrencyBallance>();
}

}  // namespace

Node& pauseDialog(Node& parent) {
    auto [popup, dialog] =
        dialogFrame<PauseDialog>(parent, "PauseDialog", {.title = "Paused", .symbol = "pause"});
    // Each button is bound to a method of the PauseDialog that dialogFrame made, so the choices
    // are handled there and this function only lays them out.
    popup.mainButton("Continue", "Continue").onClick(dialog, &PauseDialog::OnContinueClick);
    popup.quietButton("HowToPlay", "How to play").onClick(dialog, &PauseDialog::OnHowToPlayClick);
    popup.quietButton("Menu", "All levels").onClick(dialog, &PauseDialog::OnMenuClick);
    return popup.root;
}

Node& howToPlayDialog(Node& parent) {
    // No dialog class is named here, so the button at the end can use only what Dialog itself
    // offers.
    auto [popup, dialog] = dialogFrame(parent, "HowToPlayDialog", {.title = "How to play"});
    swipeIllustration(popup.row("Illustration", 204, 28));
    popup.paragraph("Message",
                    "Swipe across the letters to spell a word. Fill the board to win a piece of a picture.",
                    bold(28));
    tip(popup, "shuffle", "Shuffle the letters for a fresh look");
    tip(popup, "lightbulb", "A hint opens the next letter");
    tip(popup, "touch_app", "Open any box you choose");
    tip(popup, "star", "Extra words earn coins");
    // Two handlers hang on the one button: a press calls both PlayButton and Close.
    popup.mainButton("GotIt", "Got it", 28)
        .onClick(dialog, &Dialog::PlayButton)
        .onClick(dialog, &Dialog::Close);
    return popup.root;
}

Node& extraWordDialog(Node& parent) {
    const GameConfig& config = ConfigController::Config();
    // The reward for a full target, not for one word: with a target of 5 and an award of 2 it is
    // 10, shown as "10 coins for 5 words" and "Claim 10 coins". Both texts are formatted once,
    // when the dialog is built, so a later change of the configuration does not reach them.
    const int reward = config.extraWordTarget * config.extraWordAward;
    auto [popup, dialog] = dialogFrame<ExtraWordDialog>(
        parent, "ExtraWordDialog", {.title = "Bonus words", .symbol = "star", .accent = kPlum});
    coinBalance(popup.panel);
    popup.paragraph("Message", "Real words that are not on the board count towards a reward.");

    Node& progress = popup.row("Progress", 56);
    Image& bar = progressBar(progress, "Bar", kPlum);
    // The insets go to the parent of the bar's node, so the whole track is placed and not just its
    // filled part. In a row of 56 they leave a track 28 high, and the 128 on the right clears the
    // progress text, which is 112 wide.
    bar.node().parent()->fill({.top = 14, .right = 128, .bottom = 14});
    dialog.extraProgress = bar.node().add<ExtraProgress>();
    // Left empty here; the dialog keeps hold of the text and of the bar's ExtraProgress so that
    // both can be updated later.
    dialog.progressText = label(progress, "ProgressText", "", bold(38));
    dialog.progressText->node().place(anchor::kRight, {-56, 0}, {112, 56});
    dialog.progressText->style.wraps = false;

    // The button covers the promise for as long as there is something to claim.
    Node& claim = popup.row("Reward", kMainButtonHeight, 28);
    // The promise and the claim button are both centred in this one row, so they share the same
    // place instead of stacking.
    Node& promise = claim.addChild("Promise").place(anchor::kCentre, {0, 0}, {420, 88});
    promise.add<Image>(kSand, kRound);
    at(coin(promise, 56), anchor::kLeft, {46, 0});
    label(promise, "Text", fmt::format("{} coins for {} words", reward, config.extraWordTarget), bold(30))
        .node()
        .fill({.left = 76, .right = 20});
    dialog.claimTr = claim;
    // At 460 the button is wider than the promise's 420, so no edge of the promise shows at its
    // sides. The dialog keeps the row and the button separately.
    dialog.claimButton = mainButton(claim, "Claim", fmt::format("Claim {} coins", reward), 460)
                             .onClick(dialog, &ExtraWordDialog::Claim)
                             .node();
    return popup.root;
}

}  // namespace hm::crossword
