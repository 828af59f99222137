/*
 * Divides the container's width into equal cells and creates one from the template for each.
 */
#include "wordsearch/play/block_placing.h"

#include "platform/ui/image.h"

namespace hm::wordsearch {

void BlockPlacing::StartPlacing(Node& container, const Template& blockTemplate, int rows) {
    if (rows <= 0) return;
    const Vec2 room = container.size();
    const float edge = room.x / rows;
    // The centre of the top left cell, measured from the pivot. In a room of 800 by 800 with 8
    // rows, edge is 100 and this is (-350, 750).
    const Vec2 first{(edge - room.x) / 2, room.y - edge / 2};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < rows; ++column) {
            Node& cell = instantiate(blockTemplate, container);
            cell.scale = lift(Vec2(edge / cell.size().x), 1);
            cell.setLocalPosition(first + Vec2(column, -row) * edge);
            cell.get<Image>()->color = kClear;
        }
    }
}

}  // namespace hm::wordsearch
