/*
 * Start-up work for a scene's objects: a background picked by level, a drag threshold scaled by
 * screen density, and a timed destruction.
 */
#include "toolkit/widgets/scene_helpers.h"

#include "platform/scene/world.h"
#include "platform/ui/pointer.h"
#include "toolkit/state/level_controller.h"

namespace hm {

int BackgroundChanger::GetLevelIndex(int level) const {
    // Searches from the top, so the last start not above the level wins: with starts 1, 10 and 20,
    // level 12 gives index 1. Entry 0 is not tested, being the fallback.
    for (int i = static_cast<int>(levelIndexes.size()) - 1; i > 0; --i)
        if (levelIndexes[i] <= level) return i;
    return 0;
}

void BackgroundChanger::onStart() {
    const int index = GetLevelIndex(LevelController::GetCurrentLevel());
    if (image && index < std::ssize(sprites)) image->sprite = sprites[index];
}

void DragCorrector::onStart() {
    constexpr float kPlainDpi = 160;  // what the threshold is set for
    int& threshold = pointerEvents().dragThreshold;
    // At 320 dpi a threshold of 10 becomes 20; at 120 dpi the product is 7, so 10 stays.
    threshold = std::max(threshold, static_cast<int>(world().screen.dpi * threshold / kPlainDpi));
}

void DestroyAfterTime::onStart() {
    after(time, [this] { node().destroy(); });
}

}  // namespace hm
