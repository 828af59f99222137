/*
 * Keeps the number of completed levels per category in one joined setting, and maps the nodes of
 * the path, which runs through the categories in turn, onto levels.
 */
#include "sentence/rules/progress.h"

#include <algorithm>
#include <numeric>

#include "platform/core/joined_list.h"
#include "platform/services/settings.h"
#include "sentence/rules/stored.h"

namespace hm::sentence {

std::vector<int> completedCounts() {
    constexpr std::array<int, kCategoryCount> kNone{};
    auto counts = readJoinedList(settings().getString(key::kLevelsCompleted, ""), kNone);
    for (int& count : counts) count = std::clamp(count, 0, kHighestCount);
    return counts;
}

int completedCount(int category) {
    return completedCounts().at(category);
}

int totalCompleted() {
    const auto counts = completedCounts();
    return std::accumulate(counts.begin(), counts.end(), 0);
}

void storeCompletedCount(int category, int count) {
    auto counts = completedCounts();
    // A category out of range throws here, before anything is stored.
    counts.at(category) = count;
    settings().setString(key::kLevelsCompleted, writeJoinedList(counts));
}

LevelId levelOnPath(int node) {
    // Nodes count from 1 and categories from 0: with 50 levels each, node 51 would be level 1 of
    // category 1.
    return {(node - 1) / kLevelsInCategory, (node - 1) % kLevelsInCategory + 1};
}

int nextNodeOnPath() {
    // Levels above kHighestCount are passed over, because completedCounts never gives a count that
    // reaches them.
    for (int node = 1; node < kPathLength; ++node)
        if (const LevelId id = levelOnPath(node); !id.isDone() && id.level <= kHighestCount) return node;
    return kPathLength;
}

}  // namespace hm::sentence
