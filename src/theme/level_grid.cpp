/*
 * Lays out tiles in rows inside a scroll view, and dresses them for their level's state. A grid
 * counts the cells it has given out and works out the next one's place from that count, stretching
 * its content as it goes. Footers belong after the last cell, because each put sets the content's
 * height afresh from the count alone.
 */
#include "theme/level_grid.h"

namespace hm::theme {
namespace {

constexpr float kTopPadding = 16, kBottomPadding = 28;

}  // namespace

ScrollView& scrollView(Node& parent, std::string name) {
    return parent.addChild(std::move(name)).fill().add<ScrollView>();
}

Grid::Grid(ScrollView& view, std::string name, GridOptions options)
    : view(view), content(view.node().addChild(std::move(name))), options_(options) {
    content.pivot = anchor::kTop;
    content.bandAtTop(0, 0);
    if (!view.content) view.content = content;
}

Node& Grid::put(Node& child) {
    // The names bind by position, so they must follow the order of the fields in GridOptions.
    const auto [columns, height, gap, margin] = options_;
    // With the default options and content 720 wide, this is (720 - 88 - 72) / 4 = 140. The
    // content must already have its width, as cells are not resized later.
    const float width = (content.size().x - 2 * margin - (columns - 1) * gap) / columns;
    const int column = count_ % columns, row = count_ / columns;
    ++count_;

    const float top = kTopPadding + row * (height + gap);
    content.sizeDelta.y = top + height + kBottomPadding;
    child.contained = true;
    // Columns are spread about the centre: four of them, 140 wide with gaps of 24, sit at -246,
    // -82, 82 and 246.
    return child.place(anchor::kTop, {(column - (columns - 1) / 2.f) * (width + gap), -top - height / 2},
                       {width, height});
}

Node& Grid::footer(std::string name, float height) {
    const float top = content.sizeDelta.y;
    content.sizeDelta.y += height + kBottomPadding;
    return content.addChild(std::move(name)).bandAtTop(top, height, options_.margin);
}

Button& levelTile(Grid& grid, std::string name, int number) {
    Button& tile = levelTile(grid.content, std::move(name), number);
    grid.put(tile.node());
    return tile;
}

Button& levelTile(Node& parent, std::string name, int number) {
    Node& tile = card(parent, std::move(name)).node();
    tile.contained = true;
    // showLevelState finds number, lock and tick by index, so they must stay the first three
    // children, in this order.
    label(tile, "Number", std::to_string(number), bold(46));
    at(icon(tile, "lock", 30, kPaper), anchor::kBottom, {0, 32}).node().name = "Lock";
    at(emblem(tile, "Tick", "check", 44, kLeaf), anchor::kTopRight, {-14, -14});
    showLevelState(tile, LevelState::Locked);
    return tile.add<Button>();
}

void showLevelState(Node& tile, LevelState state) {
    const bool locked = state == LevelState::Locked;
    Image& face = *tile.get<Image>();
    face.color = locked ? kInk.withAlpha(0.72f) : state == LevelState::Open ? kGold : kPaper;
    face.shadow = locked ? Shadow{} : kShadow;
    tile.child(0).get<Text>()->color = locked ? kPaper : kInk;
    // A locked number moves up to leave room for the lock below it.
    tile.child(0).anchoredPosition.y = locked ? 14 : 0;
    tile.child(1).setActive(locked);
    tile.child(2).setActive(state == LevelState::Done);
}

}  // namespace hm::theme
