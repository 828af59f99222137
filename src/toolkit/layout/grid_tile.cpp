/*
 * Fills the four quadrants around the origin with copies of a template, spaced by the size of the
 * copy's sprite, or of the copy itself if it has none.
 */
#include "toolkit/layout/grid_tile.h"

#include "platform/ui/image.h"

namespace hm {

void GridTile::onStart() {
    constexpr Vec2 kQuarters[] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    if (!tile) return;
    // The half step centres tiles beside the origin, not on it: two columns and one row give x of
    // 0.5 and 1.5, y of 0.5, and eight tiles once mirrored.
    for (int column = 0; column < numRight; ++column)
        for (int row = 0; row < numTop; ++row)
            for (Vec2 quarter : kQuarters) addTile((Vec2(column, row) + 0.5f) * quarter);
}

void GridTile::addTile(Vec2 cell) {
    Node& copy = instantiate(tile, parentTransform ? *parentTransform : node());
    const Image* image = copy.get<Image>();
    copy.scale = Vec3(1);
    copy.setLocalPosition(lift(cell * (image && image->sprite ? image->sprite.size() : copy.size())));
}

}  // namespace hm
