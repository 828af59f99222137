/*
 * Turns finger positions into cells and lines by splitting cell numbers into column and row, so
 * calls about one grid must all be given the same side.
 */
#include "wordsearch/rules/selection.h"

namespace hm::wordsearch {
namespace {

constexpr float kHalfwayToDiagonal = 0.4142f;  // the slope of 22.5 degrees

glm::ivec2 placeOf(int cell, int side) {
    return {cell % side, cell / side};
}

}  // namespace

std::optional<int> cellAt(Vec2 point, int side) {
    // The negated test also turns away NaN, which must not reach the casts below.
    if (!(point.x >= 0 && point.y >= 0 && point.x < side && point.y < side)) return std::nullopt;
    return static_cast<int>(point.y) * side + static_cast<int>(point.x);
}

std::optional<int> lineEndAt(Vec2 point, int start, int side) {
    const auto cell = cellAt(point, side);
    if (!cell) return std::nullopt;
    const glm::ivec2 apart = glm::abs(placeOf(*cell, side) - placeOf(start, side));
    if (apart.x != 0 && apart.y != 0 && apart.x != apart.y) return std::nullopt;

    // A finger that sets off diagonally clips the corner of a neighbour; the line must not flick there.
    const Vec2 reach = glm::abs(point - Vec2(placeOf(start, side)) - 0.5f);
    // From the centre of cell (2, 2), a finger at (3.1, 2.9) is 0.6 and 0.4 away; 0.4 exceeds
    // 0.4142 * 0.6, about 0.25, so the right-hand neighbour is refused.
    const bool leansDiagonally = std::min(reach.x, reach.y) > kHalfwayToDiagonal * std::max(reach.x, reach.y);
    return apart.x + apart.y == 1 && leansDiagonally ? std::nullopt : cell;
}

std::vector<int> cellsAlong(int start, int end, int side) {
    const glm::ivec2 way = placeOf(end, side) - placeOf(start, side), step = glm::sign(way);
    std::vector<int> cells;
    // With side 10, 12 to 45 is three steps of 11: 12, 23, 34, 45. Equal ends give one cell.
    for (int i = 0; i <= std::max(std::abs(way.x), std::abs(way.y)); ++i)
        cells.push_back(start + i * (step.y * side + step.x));
    return cells;
}

}  // namespace hm::wordsearch
