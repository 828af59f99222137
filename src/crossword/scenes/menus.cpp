// The level map and the gallery.
#include "crossword/menus/gallery_controller.h"
#include "crossword/menus/level_controll.h"
#include "crossword/rules/constants.h"
#include "crossword/scenes/scenes.h"
#include "crossword/scenes/templates.h"
#include "platform/ui/input.h"
#include "theme/level_grid.h"
#include "theme/page.h"

namespace hm::crossword {
namespace {

using namespace theme;

// Builds one locked-looking picture card, moves it into the grid's next place and returns its
// button, so that the caller can attach the click. The lock icon is a child of the label's node,
// so hiding the label hides both.
Button& thumbnail(Grid& grid) {
    Image& picture = card(grid.content, "img", kWhite);
    Node& lock = label(picture.node(), "LockLabel", "", bold(28, kPaper)).node();
    lock.place(anchor::kCentre, {0, -46}, {224, 80});
    at(icon(lock, "lock", 60, kPaper), anchor::kTop, {0, 52});
    return grid.put(picture.node()).add<Button>();
}

void viewer(Node& canvas, GalleryController& gallery) {
    // Rows stack in the order they are asked for: picture, notice, then actions. Swapping the
    // calls below swaps them on the screen.
    Popup frame = popup(canvas, "ImagePanel", {.title = "Your picture", .easesIn = false});
    // The popup is made without its own easing, switched off, and only then given an EaseIn, so it
    // is already inactive when that is added.
    frame.root.setActive(false).add<EaseIn>();
    // The back key and the close button lead to the same method, so both ways out behave alike.
    // The lambda holds the controller by reference, so the controller must live as long as this
    // panel.
    frame.root.add<BackKeyCatcher>([&gallery] { gallery.OnClick_Close(); });
    frame.close->onClick(gallery, &GalleryController::OnClick_Close);
    gallery.ImagePanel = frame.root;
    // Starts with an empty sprite; the controller keeps the image so that the chosen picture can
    // be put in.
    gallery.OriginalImage = pictureRow(frame).add<Image>(Sprite(), Image::Fit::Cover, 22);
    gallery.ShowText = noticeRow(frame);

    Node& actions = frame.row("Actions", kRoundButton, 2);
    at(quietButton(actions, "Savebtn", "Save", 260), anchor::kLeft, {130, 0})
        .onClick(gallery, &GalleryController::OnClick_Save);
    at(quietButton(actions, "Sharebtn", "Share", 260), anchor::kRight, {-130, 0})
        .onClick(gallery, &GalleryController::OnClick_Share);
}

}  // namespace

void buildLevelMap(Scene& scene) {
    const Page screen = page(scene, {.title = "Crossword", .background = "Menus/lake"});
    auto& map = screen.root.add<LevelControll>();
    screen.back->onClick(map, &LevelControll::OnclickBackBtn);

    Grid grid(scrollView(screen.body), "AllBtnsParent");
    // Levels count from 1 up to and including TOTAL_LEVEL. One handler serves all the tiles, so
    // the number travels with the tile, in its name and in what levelTile is given: level 7 is
    // "Btn_7".
    for (int number = 1; number <= Const::TOTAL_LEVEL; ++number)
        levelTile(grid, fmt::format("Btn_{}", number), number)
            .onClick(map, &LevelControll::OnLevel_btnClicked);
    map.AllBtnsParent = grid.content;
    map.bg = screen.background;
}

void buildGallery(Scene& scene) {
    const Page screen = page(scene, {.title = "Gallery", .background = "Menus/dawn"});
    auto& gallery = screen.root.add<GalleryController>();
    screen.back->onClick(gallery, &GalleryController::OnBackClick);

    Grid grid(scrollView(screen.body), "Content", {.columns = 2, .cellHeight = 304});
    // The thumbnails all have the same name and handler, and the loop's number is not passed on.
    // Only their order in the grid ties them to pictures, so keep it.
    for (int picture = 1; picture <= kPictureCount; ++picture)
        thumbnail(grid).onClick(gallery, &GalleryController::OnImageClick);
    gallery.ContentObj = grid.content;
    // The viewer hangs from the screen's root and not from the grid's content, so it does not
    // scroll with the thumbnails. It comes last because it fills in fields of the controller made
    // above.
    viewer(screen.root, gallery);
}

}  // namespace hm::crossword
