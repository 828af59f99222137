// Tiles a background with copies of one picture, outward from its parent's origin in all four directions.
#pragma once

#include "platform/scene/world.h"

namespace hm {

class GridTile : public Behaviour {
public:
    Template tile;                 // an object with an image
    int numTop = 0, numRight = 0;  // rows and columns on each side of the origin
    Ref<Node> parentTransform;     // by default its own object

    // The tiling is symmetrical, so these have no effect on it.
    int numBottom = 0, numLeft = 0;
    Vec3 centerPosition{0};

    void onStart() override;

private:
    // `cell` counts tiles from the origin.
    void addTile(Vec2 cell);
};

}  // namespace hm
