// The level path's screen, which lies over the home screen while it is shown.
#include "sentence/menus/home/level_path.h"
#include "sentence/scenes/home_pieces.h"
#include "theme/level_grid.h"

namespace hm::sentence {
namespace {

using namespace theme;
using Turn = LevelPathGenerator::Turn;

// The nodes are measured in the path's units.
constexpr float kPathUnit = 0.4f;
// On the page this is 650 * 0.4 = 260 to the left and 290 * 0.4 = 116 up from the path's origin.
constexpr Vec2 kStartPoint{-650, 290};

// Builds one stop with its number and sign empty and its marks hidden. The stop and its connector
// get no size here, so the caller must set both.
Node& pathNode(Node& parent, Turn turn) {
    Node& stop = parent.addChild("Level");
    stop.add<Image>(kWhite, kRound);
    stop.add<Button>();

    Node& face = stop.addChild("Number").fill(Insets::all(10));
    face.add<Image>(kNight, kRound);
    face.add<Text>("", bold(96));

    // It hangs from its far end.
    Node& connector = stop.addChild("Connector");
    // The pivot is the end that stays put when the connector is given its length. For a right turn
    // it stretches out to the left, for a left turn to the right, and for any other turn
    // downwards.
    connector.pivot = turn == Turn::Right  ? anchor::kRight
                      : turn == Turn::Left ? anchor::kLeft
                                           : anchor::kTop;
    connector.add<Image>(kPaper.withAlpha(0.3f));

    // The three marks share one corner, so no more than one should be shown at a time.
    const auto mark = [&](std::string name, std::string symbol, Color color, Color symbolColor) {
        at(emblem(stop, std::move(name), std::move(symbol), 92, color, symbolColor), anchor::kTopRight,
           {-18, -18})
            .node()
            .setActive(false);
    };
    mark("Tick", "check", kPaper, kTeal);
    mark("Lock", "lock", kSoftInk, kPaper);
    mark("Play", "play_arrow", kGold, kInk);

    // The sign's centre is 64 below the stop and its height is 100, which leaves a gap of 14.
    Node& sign = stop.addChild("Sign").place(anchor::kBottom, {0, -64}, {340, 100}).setActive(false);
    sign.add<Image>(kPaper, kRound);
    sign.add<Text>("", bold(66));
    return stop;
}

}  // namespace

Node& addLevelPath(const Page& page, HomeSceneScript& home) {
    Node& screen = page.root.addChild("PathScreen").fill().setActive(false);
    // Stops taps from reaching the home screen underneath.
    screen.add<Image>(Sprite("AllBG/8")).blocksPointer = true;
    screen.add<EaseIn>();
    Node& portrait = column(screen);

    Node& body = portrait.addChild("Body").fill({.top = kHeaderHeight, .bottom = kBannerHeight});
    ScrollView& view = scrollView(scaledArea(body, "Path", kPathUnit));
    view.content = view.node().addChild("Content");
    view.content->pivot = anchor::kBottom;
    // The content starts with no height. As its pivot is at the bottom, it grows upwards from the
    // first stop.
    view.content->bandAtBottom(0, 0);

    auto& scroller = screen.add<LevelPathScrollPosHandler>();
    scroller.scrollRect = view;
    scroller.contentPanel = view.content;
    Node& path = view.content->addChild("GamePath").place(anchor::kBottom, {0, 0}, {0, 0});
    auto& generator = path.add<LevelPathGenerator>();
    generator.tempStartPoint = path.addChild("StartPoint").place(anchor::kCentre, kStartPoint, {0, 0});
    generator.levelTemplate = pathNode;

    // The home screen's back button gives the position, so the one here lies exactly over it. Both
    // call goBack, which therefore has to handle the two screens.
    const Vec2 corner = page.back->node().anchoredPosition;
    at(roundButton(portrait, "PathBackBtn", "arrow_back"), anchor::kTopLeft, corner)
        .onClick(home, &HomeSceneScript::goBack);
    label(portrait, "Heading", "Level path", bold(42, kPaper))
        .node()
        .place(anchor::kTop, {0, corner.y}, {300, 80});
    at(balancePill(portrait, "Coins", Currency::Coins), anchor::kTopRight, {-114, corner.y});
    return screen;
}

}  // namespace hm::sentence
