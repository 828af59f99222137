// The win dialog: the level's number, the picture that it adds to, and the ways on.
#include "crossword/pictures/puzzle_controller.h"
#include "crossword/pictures/win_dialog.h"
#include "crossword/scenes/templates.h"
#include "theme/effects.h"
#include "toolkit/dialogs/dialog_frame.h"

namespace hm::crossword {
namespace {

using namespace theme;

constexpr float kSeam = 5, kInnerCorner = 6, kOuterCorner = 22;

// Empty wells, each with a part of the picture ready to lie over it.
Node& partGrid(Node& picture, int side) {
    // The grid reaches 2.5 past the picture on each side and each well is drawn in by 2.5. The two
    // cancel at the rim, so the outer wells meet the picture's edge, while neighbours stay a full
    // seam of 5 apart.
    Node& grid = picture.addChild(fmt::format("Blocks{0}_{0}", side)).fill(Insets::all(-kSeam / 2));
    for (int index = 0; index < side * side; ++index) {
        // Parts run row by row from the top left: with a side of 3, index 5 is column 2 of row 1.
        const int column = index % side, row = index / side, last = side - 1;
        // Gives the large radius only if this well sits at the named corner of the whole grid.
        // With a side of 3, index 2 is rounded by 22 at its top right and by 6 elsewhere, so the
        // wells together have the outline of one rounded picture.
        const auto corner = [&](int x, int y) {
            return column == x && row == y ? kOuterCorner : kInnerCorner;
        };
        const Corners corners{corner(0, 0), corner(last, 0), corner(last, last), corner(0, last)};
        // Rows count down from the top but y grows upward, so the row is flipped. With a side of
        // 2, index 0 starts at (0, 0.5) and spans to (0.5, 1), the upper left quarter.
        const Vec2 from = Vec2(column, last - row) / static_cast<float>(side);

        Node& well = grid.addChild("Well").span(from, from + 1.f / side, Insets::all(kSeam / 2));
        well.add<Image>(kSand, corners);
        icon(well, "extension", 200.f / side, kSand.toward(kAmber, 0.25f));
        // Names count from 1 although the index starts at 0, so a side of 2 gives Part_1 to
        // Part_4. The part has the same corners as its well, so it can cover it exactly.
        well.addChild(fmt::format("Part_{}", index + 1))
            .fill()
            .restAt(PuzzleController::kPartScale)
            .add<Image>(Sprite(), Image::Fit::Cover, corners);
    }
    // Both sizes of grid are laid over the same picture, so each starts hidden until one is
    // wanted.
    return grid.setActive(false);
}

}  // namespace

Node& winDialog(Node& parent) {
    auto [popup, dialog] = dialogFrame<WinDialog>(parent, "WinDialog", {.closeButton = false});
    // There is no close button either, so the player leaves through the buttons at the bottom.
    dialog.enableEscape = false;
    dialog.title = popup.paragraph("Title", "LEVEL", bold(48));

    Node& picture = pictureRow(popup);
    auto& blocks = popup.root.add<SetPuzzleblocks>();
    blocks.Blocks2_2 = partGrid(picture, 2);
    blocks.Blocks3_3 = partGrid(picture, 3);
    Node& whole = picture.addChild("Origonal").fill();
    // The whole picture sorts above the popup, and the celebration one step higher still, so the
    // stars are not hidden by it.
    whole.sortingOrder = layer::kPopup + 2;
    whole.add<Image>(Sprite(), Image::Fit::Cover, kOuterCorner);
    blocks.ShowText = noticeRow(popup);

    auto& puzzle = picture.add<PuzzleController>();
    puzzle.celebration = starBurst(picture).node();
    puzzle.celebration->sortingOrder = layer::kPopup + 3;

    Node& actions = popup.row("Actions", kRoundButton, 2);
    // The place counts from the middle: -1, 0 and 1 put the centres at -148, 0 and 148.
    const auto action = [&actions](std::string name, std::string symbol, int place) -> Button& {
        return at(roundButton(actions, std::move(name), std::move(symbol), kSand), anchor::kCentre,
                  {place * 148, 0});
    };
    // The controller keeps all four buttons, but their clicks go elsewhere: saving and sharing to
    // the blocks, the gallery and the next level to the dialog.
    puzzle.Savebtn = action("Savebtn", "save_alt", -1).onClick(blocks, &SetPuzzleblocks::ToSave);
    puzzle.Gallerybtn = action("Gallerybtn", "collections", 0).onClick(dialog, &WinDialog::GalleryClick);
    puzzle.Sharebtn = action("Sharebtn", "share", 1).onClick(blocks, &SetPuzzleblocks::ToShare);
    puzzle.NextBtn = popup.mainButton("NextBtn", "Next", 28).onClick(dialog, &WinDialog::NextClick);

    // They are dimmed while the picture is revealed, and a shadow would show through them.
    for (Button* button : {puzzle.Savebtn, puzzle.Gallerybtn, puzzle.Sharebtn, puzzle.NextBtn})
        button->node().get<Image>()->shadow = {};
    return popup.root;
}

}  // namespace hm::crossword
