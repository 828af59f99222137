/*
 * Flattens the node trees into sightings, which hold where and how a node appears in pixels, and
 * paints them into a draw list. The screen, a region and a camera start from the roots, while the
 * capture of an object starts from that object. Sightings are put in drawing order before they are
 * painted, and captures then render the list to a bitmap in software. Culling happens twice, for
 * whole subtrees in the walk and for single graphics while painting.
 */
#include "platform/ui/view.h"

#include <algorithm>

#include "platform/render/painter.h"
#include "platform/render/software_renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace hm {
namespace {

// Shadows and badges reach this far, in canvas units, beyond the rectangle they belong to.
constexpr float kOverhang = 48;

using Sightings = std::vector<Sighting>;

// The overhang is in canvas units, so the resting zoom turns it into pixels: at a zoom of 2 the
// rectangle grows by 96.
bool inSight(const Sighting& seen) {
    return seen.toPixels.bounds(seen.rect).grown(kOverhang * seen.restingZoom).overlaps(seen.clip);
}

void walk(Node& node, const Sighting& parent, Offscreen offscreen, Sightings& found) {
    if (!node.isActive()) return;
    // Starting from the parent's copy passes on its clip, alpha and zoom wherever nothing below
    // replaces them.
    Sighting seen = parent;
    seen.node = &node;
    seen.toPixels = parent.toPixels * node.placementWithin(parent.rect);
    seen.rect = node.rectFor(node.sizeWithin(parent.rect));
    // The whole subtree is left out here, so its children are neither drawn nor found by the
    // pointer.
    if (node.contained && offscreen == Offscreen::Skip && !inSight(seen)) return;

    // Alpha multiplies down the tree, 0.5 within 0.5 giving 0.25, whereas a node's own order
    // replaces the inherited one.
    seen.alpha *= node.alpha;
    seen.order = node.sortingOrder.value_or(parent.order);
    seen.ignoresPointer |= node.ignoresPointer;
    found.push_back(seen);
    // Comes after the node is recorded, so it narrows the clip for the children and not for the
    // node itself. The clip is an upright rectangle, so a rotated node clips to its bounds.
    if (node.clipsChildren) seen.clip = seen.clip.within(seen.toPixels.bounds(seen.rect));
    for (int i = 0; i < node.childCount(); ++i) walk(node.child(i), seen, offscreen, found);
}

Sightings inDrawingOrder(Sightings found) {
    // The sort must be stable: nodes of equal order keep their tree order, with later ones on top.
    if (!std::ranges::is_sorted(found, {}, &Sighting::order))
        std::ranges::stable_sort(found, {}, &Sighting::order);
    return found;
}

template <class Wanted>
Sightings sightRoots(Wanted wanted, Offscreen offscreen) {
    Sightings found;
    found.reserve(256);
    Camera::main();  // a scene that lost its camera gets a new root, which must not happen mid-walk
    for (Node* root : world().roots()) {
        const Camera& camera = cameraOf(*root);
        if (!wanted(camera)) continue;
        const Affine toPixels = camera.worldToPixels();
        // Only the root's scale counts. The walk passes this on unchanged, so a node that is being
        // scaled can be told from its resting size.
        const float zoom = toPixels.meanScale() * std::abs(root->scale.y);
        walk(*root, {nullptr, toPixels, {}, {{0, 0}, camera.pixelSize()}, 1, zoom, 0, false}, offscreen,
             found);
    }
    return inDrawingOrder(std::move(found));
}

void paint(const Sightings& sightings, DrawList& list, bool still) {
    Painter painter(list);
    painter.still = still;
    for (const Sighting& seen : sightings) {
        if (seen.alpha <= 0 || seen.clip.empty() || seen.toPixels.determinant() == 0) continue;
        for (const auto& behaviour : seen.node->behaviours()) {
            if (!behaviour->isGraphic() || !behaviour->isLive()) continue;
            auto& graphic = static_cast<Graphic&>(*behaviour);
            if (graphic.staysInRect() && !inSight(seen)) continue;
            painter.toPixels = seen.toPixels;
            painter.alpha = seen.alpha;
            painter.clip = seen.clip;
            painter.restingZoom = seen.restingZoom;
            graphic.draw(painter);
        }
    }
}

// A batch keeps the atlas it was drawn from, so one that fills up in mid-frame spoils nothing.
void draw(const Sightings& sightings, Vec2 size, Color background, DrawList& list, bool still) {
    {
        // The inner scope ends the noting before the pictures are decoded. If that reports any,
        // the list is reset and painted again from the same sightings, so the first attempt leaves
        // nothing behind.
        const NotingPictures noting;
        list.reset(size, background);
        paint(sightings, list, still);
    }
    if (decodeNotedPictures()) {
        list.reset(size, background);
        paint(sightings, list, still);
    }
    trimPictureCache(world().screen.size());
}

Bitmap capture(const Sightings& sightings, Vec2 size, Color background) {
    DrawList list;
    draw(sightings, size, background, list, true);
    return renderInSoftware(list);
}

}  // namespace

std::vector<Sighting> sightScreen(Offscreen offscreen) {
    return sightRoots([](const Camera& camera) { return !camera.isOffScreen(); }, offscreen);
}

void drawScreen(DrawList& list) {
    draw(sightScreen(), world().screen.size(), Camera::main().background, list, false);
}

Bitmap captureScreen() {
    return captureRegion({{0, 0}, world().screen.size()});
}

Bitmap captureRegion(Rect pixels, int belowOrder) {
    // Both edges are rounded down to whole pixels, then cut to the screen: 10.7 to 20.2 becomes 10
    // to 20.
    pixels = Rect{glm::floor(pixels.min), glm::floor(pixels.max)}.within({{0, 0}, world().screen.size()});
    if (pixels.empty()) return {};
    Sightings sightings = sightScreen();
    std::erase_if(sightings, [belowOrder](const Sighting& seen) { return seen.order >= belowOrder; });
    for (Sighting& seen : sightings) {
        // Transform and clip must move together, or the clip would cut the shifted picture in the
        // wrong place.
        seen.toPixels.origin -= pixels.min;
        seen.clip = {seen.clip.min - pixels.min, seen.clip.max - pixels.min};
    }
    return capture(sightings, pixels.size(), Camera::main().background);
}

Bitmap captureCamera(const Camera& camera) {
    // Picks the roots by the camera itself, so one that is off the screen can be captured too.
    const auto seen = sightRoots([&](const Camera& other) { return &other == &camera; }, Offscreen::Skip);
    return capture(seen, camera.pixelSize(), camera.background);
}

Bitmap captureObject(Node& node, int width) {
    const Rect rect = node.rect();
    if (rect.empty() || width <= 0) return {};
    const float zoom = width / rect.width();
    const Vec2 size{width, std::floor(rect.height() * zoom)};
    // Local y points up and pixel y down, hence the negative zoom. A rectangle from (-50, -20) to
    // (50, 20) at width 200 has a zoom of 2: its top left lands on (0, 0) and its bottom right on
    // (200, 80).
    const Affine toPixels{{zoom, 0}, {0, -zoom}, Vec2(-rect.min.x, rect.max.y) * zoom};

    // The object is entered by hand with alpha 1 and order 0, so its own fading and order, and
    // those of its ancestors, do not affect the picture.
    Sightings found{{&node, toPixels, rect, {{0, 0}, size}, 1, zoom, 0, false}};
    // The parent is copied because the walk adds to this vector, and a reference into it would not
    // survive its growth.
    for (Node* child : node.children()) walk(*child, Sighting(found.front()), Offscreen::Skip, found);
    return capture(inDrawingOrder(std::move(found)), size, cameraOf(node).background);
}

}  // namespace hm
