// The small pieces of the crossword's screens.
#include "crossword/play/extra_word_dialog.h"
#include "crossword/play/line_drawer.h"
#include "crossword/play/line_word.h"
#include "crossword/scenes/templates.h"
#include "theme/letter_disc.h"

namespace hm::crossword {
namespace {

using namespace theme;

// Cells overlap, so what is drawn of one is smaller than its rectangle.
constexpr float kCellFace = 91, kCellCorner = 0.16f;

}  // namespace

Node& letterTemplate(Node& parent) {
    Node& disc = letterDisc(parent, "Letter", "", 2 * LineDrawer::RADIUS * kUnitsPerWorldUnit);

    // It is drawn much enlarged, and its shadow with it.
    disc.getBelow<Image>()->shadow = {kShadow.blur * 0.6f, kShadow.drop * 0.6f, kShadow.color};
    return disc;
}

Node& letterTile(Node& parent, std::string name, std::string letter, float size) {
    Node& tile = parent.addChild(std::move(name)).place(anchor::kCentre, {0, 0}, Vec2(size));
    tile.add<Image>(kTeal, size * kCellCorner);
    label(tile, "Text", std::move(letter), bold(std::round(size * 0.6f), kWhite));
    return tile;
}

Node& cellTemplate(Node& parent) {
    Node& object = parent.addChild("Cell");
    card(object, "Face", kPaper, kCellFace * kCellCorner)
        .node()
        .place(anchor::kCentre, {0, 0}, Vec2(kCellFace));

    // A hair larger than the face, so that no pale rim shows around it.
    Node& tile = letterTile(object, "Letter", "", kCellFace + 1.5f).setActive(false);
    const auto grow = [&tile](float t) { tile.scale = Vec3(ease(Ease::OutBack, t)); };
    tile.add<Animator>()
        .state("Idle")
        .state("Show", {.length = 0.32f, .pose = grow, .next = "Idle"})
        .onTrigger("show", "Show", "Idle")
        .onTrigger("show", "Show", "Show");

    Cell& cell = object.add<Cell>();
    cell.letterText = tile;
    object.add<Button>().onClick(cell, &Cell::OnCellClick);
    return object;
}

Node& lineWordTemplate(Node& parent) {
    return parent.addChild("LineWord").add<LineWord>().node();
}

Node& coin(Node& parent, float size) {
    Image& disc = emblem(parent, "Coin", "star", size, kGold, kAmber);
    disc.borderWidth = size * 0.08f;
    disc.borderColor = kAmber.toward(kGold, 0.4f);
    return disc.node();
}

Node& flyingCoinTemplate(Node& parent) {
    return coin(parent, 84).add<RubyFly>().node();
}

Node& pictureRow(Popup& popup) {
    constexpr float kSide = 568;
    Node& row = popup.row("Picture", kSide);
    row.setSize(Vec2(kSide));
    return row;
}

ShortNotice& noticeRow(Popup& popup) {
    return label(popup.row("Notice", 36, 4), "ShowText", "", bold(26, kTeal)).node().add<ShortNotice>();
}

}  // namespace hm::crossword
