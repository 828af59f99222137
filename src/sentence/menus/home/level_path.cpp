/*
 * Lays out a winding path of numbered stops, marks each as done, open or locked, and starts the
 * level of a tapped one. The stops must exist before their progress is shown and before the scroll
 * position looks one up by name. A stop's number, counted from 1, is at once its name, its label,
 * its child index and the key that levelOnPath turns into a category and level.
 */
#include "sentence/menus/home/level_path.h"

#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "sentence/menus/category_controller.h"
#include "sentence/menus/home/reward_block.h"
#include "sentence/play/scene_handler.h"
#include "theme/palette.h"

namespace hm::sentence {
namespace {

using enum LevelPathGenerator::Turn;

// The turn that a stop takes towards the next one. Repeating these six gives rows of three, run to
// the right and to the left by turns.
constexpr std::array kPattern{Right, Right, Up, Left, Left, Up};

// In the path's units.
constexpr float kSideMargins = 500, kConnectorWidth = 20, kEndPadding = 450;

constexpr Color kAheadPicture = Color::hex(0xe0c600), kAheadLabel = Color::hex(0x958400);
constexpr Shadow kGlow{.blur = 70, .color = theme::kGold};

}  // namespace

void LevelPathGenerator::onStart() {
    buildPath();
    for (int number = 1; number <= kPathLength; ++number) showProgress(number);
    LevelPathScrollPosHandler::Instance->SetScrollPosition();
    showBalances();
}

void LevelPathGenerator::buildPath() {
    Node& content = *node().parent();
    // Three stops in a row span two strides and two radii, which is 12 radii. A content width of
    // 1700 gives a radius of 100, a stride of 500 and a row of 1200.
    const float radius = (content.size().x - kSideMargins) / 12, stride = 5 * radius;
    Vec2 at = Vec2(tempStartPoint->localPosition()) + Vec2(radius, 0);
    contentHeight = content.size().y;

    for (int number = 1; number <= kPathLength; ++number) {
        const Turn turn = kPattern[(number - 1) % kPattern.size()];
        const Vec2 way = turn == Up ? Vec2(0, 1) : Vec2(turn == Right ? 1 : -1, 0);
        Node& stop = instantiate([&](Node& parent) -> Node& { return levelTemplate(parent, turn); }, node());
        stop.name = stop.child(0).get<Text>()->text = std::to_string(number);
        stop.place(anchor::kCentre, at, Vec2(2 * radius));
        stop.get<Button>()->onClick(*this, &LevelPathGenerator::pick, number);

        // Two neighbouring rims are a stride less two radii apart, hence the length of three
        // radii.
        const Vec2 size = turn == Up ? Vec2(kConnectorWidth, 3 * radius) : Vec2(3 * radius, kConnectorWidth);
        stop.child(1).place(anchor::kCentre, way * 4.f * radius, size).setActive(number < kPathLength);
        at += way * stride;
        contentHeight += way.y * stride;
    }
    content.sizeDelta.y = contentHeight += kEndPadding;
}

void LevelPathGenerator::showProgress(int number) {
    const LevelId id = levelOnPath(number);
    Node& stop = node().child(number);
    Image& rim = *stop.get<Image>();
    rim.color = id.isDone() ? kBlack : kAheadPicture;
    stop.child(0).get<Text>()->color = id.isDone() ? kWhite : kAheadLabel;
    stop.find("Tick")->setActive(id.isDone());
    stop.find("Lock")->setActive(!id.isOpen());
    stop.find("Sign")->setActive(id.level == 1).get<Text>()->text = kCategories[id.category];
    if (id.isDone()) {
        stop.child(0).get<Image>()->color = theme::kTeal;
        stop.child(1).get<Image>()->color = theme::kGold;
    } else if (id.isOpen()) {
        // A stop that is open but not yet done stands out by its glow, with child 0 inset by 20 on
        // each side.
        rim.shadow = kGlow;
        stop.child(0).fill(Insets::all(kConnectorWidth));
        stop.find("Play")->setActive(true);
    }
}

void LevelPathGenerator::pick(int number) {
    const LevelId id = levelOnPath(number);
    // Unlike a box in the drawer, a stop can also be played when it is open but not yet done.
    if (!id.isOpen()) return log::info("LOCKED");
    CategoryController::pick(id);
    SceneHandler::GoToGameplayScreen();
}

void LevelPathScrollPosHandler::SetScrollPosition() {
    if (const Node* target = contentPanel->find(std::to_string(nextNodeOnPath()))) SnapTo(*target);
}

}  // namespace hm::sentence
