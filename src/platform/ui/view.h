// What is seen: the walk that puts the active objects in drawing order, and the drawing and capture of it.
#pragma once

#include <vector>

#include "platform/render/draw_list.h"
#include "platform/scene/camera.h"
#include "platform/scene/node.h"

namespace hm {

// One object as it appears.
struct Sighting {
    Node* node;
    Affine toPixels;
    Rect rect;  // local
    Rect clip;  // pixels
    float alpha;
    float restingZoom;
    int order;
    bool ignoresPointer;
};

enum class Offscreen { Skip, Include };

// The active objects on the screen, from back to front.
std::vector<Sighting> sightScreen(Offscreen offscreen = Offscreen::Skip);

void drawScreen(DrawList& list);

// Captures show the scene as it stands now, and need no window.
Bitmap captureScreen();
// In pixels from the top left; the part outside the screen is left off, and so is whatever has a sorting
// order of `belowOrder` or more.
Bitmap captureRegion(Rect pixels, int belowOrder = std::numeric_limits<int>::max());
Bitmap captureCamera(const Camera& camera);
// The object's own rectangle and all below it, `width` pixels wide, wherever it is and whatever covers it.
Bitmap captureObject(Node& node, int width);

}  // namespace hm
