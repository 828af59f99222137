// The home screen's drawer: its sheet and handles, the templates of its rows and boxes, and the verse popup.
#include "sentence/menus/home/category_screen_handler.h"
#include "sentence/scenes/home_pieces.h"
#include "theme/level_grid.h"

namespace hm::sentence {
namespace {

using namespace theme;

// All measures but the popup's are in the drawer's units.
constexpr float kDrawerUnit = 0.5f;
constexpr float kSheetRadius = 88, kBoxRadius = 48;
constexpr float kHeadHeight = 100;
constexpr float kContentHeight = 2000;  // the rows take their height from this

// Builds one category's row, with no place or size for the row itself and an empty name. Whoever
// calls it has to supply them.
Node& categoryPreset(Node& parent) {
    Node& row = parent.addChild("CategoryPreset");
    row.contained = true;
    label(row.addChild("TitleArea"), "CategoryName", "", bold(62, kTeal, Align::Start));

    ScrollView& strip = scrollView(row, "Strip");
    strip.horizontal = true;
    strip.vertical = false;
    // The content is as high as the strip but has no width yet. With its pivot at the left, it
    // grows to the right as its width is set.
    strip.content = strip.node().addChild("Boxes").span({0, 0}, {0, 1});
    strip.content->pivot = anchor::kLeft;
    return row;
}

// Builds one verse's box with an empty picture and caption and a height of 0, all left for the
// caller to fill in.
Node& verseBox(Node& parent) {
    Node& box = parent.addChild("VerseBox").place(anchor::kCentre, {0, 0}, {376, 0});
    box.contained = true;
    box.add<Image>(Sprite(), Image::Fit::Cover, kBoxRadius);
    box.add<Button>();

    // The button is larger than it looks: the disc is inset by 32 on each side, so 96 units are
    // seen and 160 can be tapped.
    Node& info = box.addChild("iButton").place(anchor::kTopRight, {-72, -72}, {160, 160});
    Image& disc = info.addChild("Disc").fill(Insets::all(32)).add<Image>(kPaper, kRound);
    label(disc.node(), "Text", "i", display(72, kInk));
    info.add<Button>();

    Node& bar = box.addChild("TextBar").bandAtBottom(24, 92, 40);
    bar.add<Image>(kGold, kRound);
    // The white caption is inset by 5, which leaves the gold bar showing as a rim around it.
    Node& caption = bar.addChild("Text").fill(Insets::all(5));
    caption.add<Image>(kWhite, kRound);
    caption.add<Text>("", bold(54));

    // The lock starts hidden. Its name is set here because icon() is given only the symbol.
    at(icon(box, "lock", 100, kPaper), anchor::kCentre, {0, 44}).node().setActive(false).name = "Lock";
    return box;
}

void addVersePopup(Node& canvas, CategoryScreenHandler& handler) {
    using Handler = CategoryScreenHandler;
    auto frame = zoomingPopup(canvas, "ShareImagePopUp", {.title = "Verse"});
    Image& picture = frame.row("Picture", 520).add<Image>(Sprite("AllBG/2"), Image::Fit::Cover, kRadius);
    const auto block = verseOnSky(picture, "DisplayQuote", "DisplayAuthor", 40);

    Node& actions = frame.row("Actions", kMainButtonHeight, 28);
    // A button's centre is what is placed, so 130, half the width of 260, sets Save flush with the
    // row's left end, and -130 does the same for Share at the right. Save is then raised to the
    // main button's height to match its neighbour.
    at(quietButton(actions, "SaveBtn", "Save", 260), anchor::kLeft, {130, 0})
        .onClick(handler, &Handler::SaveImageFromCategoryScreen)
        .node()
        .sizeDelta.y = kMainButtonHeight;
    at(mainButton(actions, "ShareBtn", "Share", 260), anchor::kRight, {-130, 0})
        .onClick(handler, &Handler::ShareImageFromCategoryScreen);
    frame.close->onClick(handler, &Handler::CloseShareImagePopup);
    parkBelowScreen(frame);

    handler.shareImagePopUp = frame.root;
    handler.popupTitle = frame.title;
    handler.displayQuote = block.verse;
    handler.displayAuthor = block.reference;
}

void addHandles(Node& area, HomeSceneScript& home) {
    using Home = HomeSceneScript;
    // The strip is 300 high and centred 150 below kClosedHeight, so its top edge lies exactly at
    // kClosedHeight.
    Node& up = area.addChild("SlideUp").place(anchor::kBottom, {0, Home::kClosedHeight - 150}, {1440, 300});
    at(emblem(up, "Arrow", "expand_less", 112, kSand, kInk), anchor::kRight, {-110, 0});
    home.slideUp = up.add<DragHandle>();
    home.slideUp->dragged.connect(home, &Home::SlideUpBeginDrag);
    home.slideUp->released.connect(home, &Home::SlideUpEndDrag);
    home.slideUp->tapped.connect(home, &Home::SlideUpClick);

    // It reaches down over the sheet's grip, so that the sheet can be pulled by its own edge.
    Node& down = area.addChild("SlideDown").place(anchor::kTop, {0, Home::kDownHandleY}, {1440, 400});
    // Twice the usual size, because the drawer's unit of 0.5 halves it again to that of a round
    // button.
    at(emblem(down, "Arrow", "expand_more", 2 * kRoundButton, kPaper, kInk), anchor::kRight, {-144, 32});
    home.slideDown = down.add<DragHandle>();
    home.slideDown->dragged.connect(home, &Home::SlideDownBeginDrag);
    home.slideDown->released.connect(home, &Home::SlideDownEndDrag);
    home.slideDown->tapped.connect(home, &Home::SlideDownClick);
}

}  // namespace

// Builds from the back to the front: the list, the cover over it, then the handles, which belong
// to the area and not to the drawer, so they don't move as its children. The category handler
// comes last, as it needs the list's content.
void addDrawer(const Page& page, HomeSceneScript& home) {
    Node& holder = page.column.addChild("DrawerArea").fill({.top = 44, .bottom = kBannerHeight});
    // Takes the header's place in the column's order, so that the header comes after the drawer.
    holder.setSiblingIndex(page.header.siblingIndex());
    Node& area = scaledArea(holder, "Drawer", kDrawerUnit);
    Node& drawer = area.addChild("CategoryScreen").fill();
    home.categoryScreen = drawer;

    ScrollView& list = scrollView(drawer);
    // The drawer is as high as its area. When it stands at kOpenY, the inset of -kOpenY cancels
    // that shift, and the list ends at the area's lower edge.
    list.node().fill({.top = kHeadHeight, .bottom = -HomeSceneScript::kOpenY});
    list.content = list.node().addChild("CategoryContent");
    list.content->pivot = anchor::kTop;
    list.content->bandAtTop(0, kContentHeight);
    label(*list.content, "Heading", "Your verses", bold(80, kInk, Align::Start)).node().bandAtTop(0, 110, 50);

    Image& sheet = drawer.add<Image>(kPaper, Corners{kSheetRadius, kSheetRadius, 0, 0});
    sheet.blocksPointer = true;
    // Carries the paper on below the sheet, from 200 units under its lower edge to 2 above it. The
    // overlap of 2 leaves no seam.
    drawer.addChild("Foot").bandAtBottom(-200, 202).add<Image>(kPaper);
    drawer.addChild("Grip")
        .place(anchor::kTop, {0, -46}, {160, 14})
        .add<Image>(kSand.toward(kInk, 0.2f), kRound);

    // Added after the list, so it lies over the rows. A tap and the end of a drag both lead to
    // SlideUpClick.
    home.drawerCover = drawer.addChild("Cover").fill();
    home.drawerCover->add<DragHandle>().tapped.connect(home, &HomeSceneScript::SlideUpClick);
    home.drawerCover->get<DragHandle>()->released.connect(home, &HomeSceneScript::SlideUpClick);
    addHandles(area, home);

    auto& handler = page.root.add<CategoryScreenHandler>();
    // These are the functions themselves, not finished nodes, so the handler can build as many
    // rows and boxes as it needs.
    handler.CategoryPreset = categoryPreset;
    handler.VerseBox = verseBox;
    handler.categoryContent = list.content;
    addVersePopup(page.root, handler);
}

}  // namespace hm::sentence
