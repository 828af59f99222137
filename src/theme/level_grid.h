// Scrolling grids, and the numbered tiles that every game's level map is made of.
#pragma once

#include "platform/ui/scroll_view.h"
#include "theme/widgets.h"

namespace hm::theme {

// A vertical scroll view that fills `parent`, still without content.
ScrollView& scrollView(Node& parent, std::string name = "Scroll View");

struct GridOptions {
    int columns = 4;
    float cellHeight = 140;
    float gap = 24;
    float margin = kMargin;
};

// The content of a scroll view, which grows downward as cells are put in it. The first grid made in a
// view becomes its content.
class Grid {
public:
    Grid(ScrollView& view, std::string name, GridOptions options = {});

    ScrollView& view;
    Node& content;

    // Moves a child of `content` into the next cell.
    Node& put(Node& child);

    // Makes room for a full-width row below the cells, and returns it.
    Node& footer(std::string name, float height);

private:
    GridOptions options_;
    int count_ = 0;
};

enum class LevelState { Locked, Open, Done };

// A locked tile in the grid's next cell. Child 0 is its number, child 1 its lock and child 2 its tick.
Button& levelTile(Grid& grid, std::string name, int number);
// The same for a map that places its tiles itself; it fills `parent` until then.
Button& levelTile(Node& parent, std::string name, int number);
void showLevelState(Node& tile, LevelState state);

}  // namespace hm::theme
