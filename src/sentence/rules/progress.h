// How far the player has come in each category, and where that puts them on the level path.
#pragma once

#include <vector>

#include "sentence/rules/verse_table.h"

namespace hm::sentence {

// A count stops one short of the category's end, so that the level after it always exists.
constexpr int kHighestCount = kLevelsInCategory - 1;

// The levels finished in order, for each category. Always six, each from 0 to kHighestCount.
std::vector<int> completedCounts();
int completedCount(int category);
int totalCompleted();

void storeCompletedCount(int category, int count);

struct LevelId {
    int category;  // from 0
    int level;     // from 1

    bool isDone() const { return level <= completedCount(category); }
    bool isOpen() const { return level <= completedCount(category) + 1; }
};

// The path's nodes, numbered from 1, are the first levels in category order.
constexpr int kPathLength = 50;
LevelId levelOnPath(int node);

// The first node that would add to the player's progress, or else the last.
int nextNodeOnPath();

}  // namespace hm::sentence
