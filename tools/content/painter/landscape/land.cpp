// Paints a land's layers from far to near, handing each the ground that it stands on.
#include "tools/content/painter/landscape/view.h"

namespace hm::content {
namespace {

// Only slopes and water replace the stored ground. Peaks, dunes, mist, ribbons and falls leave it
// alone, so a planting listed after a river still stands on the slope or water before it.
struct LayerPainter {
    View& view;
    Ground ground;

    void operator()(const Terrain& terrain) {
        switch (terrain.shape) {
            case Shape::Peaks: return paintPeaks(view, terrain);
            case Shape::Dunes: return paintDunes(view, terrain);
            case Shape::Mist: return paintMist(view, terrain);
            case Shape::River:
            case Shape::Road: return paintRibbon(view, terrain);
            case Shape::Falls: return paintFalls(view, terrain, ground);
            case Shape::Water: ground = paintWater(view, terrain); return;
            default: ground = paintSlope(view, terrain);
        }
    }

    void operator()(const Planting& planting) { paintPlanting(view, planting, ground); }

    void operator()(const Landmark& landmark) {
        const double side = std::round(landmark.size * view.unit), x = view.columnAt(landmark.x);
        // Rows grow downwards, so a positive drop moves the foot below the crest.
        const double foot = ground.rowAt(x) + landmark.drop * view.unit;
        const double gloom = 1 - luminance(view.palette.ambient);
        // The second value rises as the hour darkens: 0.2 at an ambient luminance of 1, 0.62 at 0.
        const Canvas drawing =
            renderMotif(landmark.motif, int(side), {view.shade(ground.depth + 0.1), 0.2 + 0.42 * gloom});
        view.canvas.draw(drawing, {std::round(x - side / 2), std::round(foot - side), side, side});
    }
};

}  // namespace

void paintLand(Canvas& canvas, const Landscape& landscape) {
    View view(canvas, landscape);
    // A flat crest along the horizon gives plants and landmarks somewhere to stand if they come
    // before any slope or water.
    LayerPainter painter{view, {.crest = {{0, view.horizon}, {view.width, view.horizon}}}};
    for (const Layer& layer : landscape.land) std::visit(painter, layer);
}

}  // namespace hm::content
