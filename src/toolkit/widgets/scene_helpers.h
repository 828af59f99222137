// Small behaviours that do one thing when their screen opens.
#pragma once

#include <vector>

#include "platform/ui/image.h"

namespace hm {

// Shows the background that belongs to the player's level.
class BackgroundChanger : public Behaviour {
public:
    Ref<Image> image;
    std::vector<Sprite> sprites;
    std::vector<int> levelIndexes;  // the first level of each sprite, rising

    // 0 for a level below them all.
    int GetLevelIndex(int level) const;

    void onStart() override;
};

// Raises the drag threshold on a dense screen, so that a tap is not taken for a drag.
class DragCorrector : public Behaviour {
public:
    void onStart() override;
};

class DestroyAfterTime : public Behaviour {
public:
    explicit DestroyAfterTime(float time) : time(time) {}

    float time;

    void onStart() override;
};

}  // namespace hm
