/*
 * Renders a motif's SVG data to fill a square canvas, then tints what was drawn. Parsing and
 * rendering failures both throw, with the motif's name in the message.
 */
#include "tools/content/painter/drawing/motif.h"

#include <librsvg/rsvg.h>

#include "tools/content/painter/drawing/glib_support.h"

namespace hm::content {

Canvas renderMotif(const Motif& motif, int side, Tinge tinge) {
    GError* error = nullptr;
    const Owned<RsvgHandle> drawing(rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(motif.svg.data()), motif.svg.size(), &error));
    throwIfFailed(error, motif.name);

    Canvas canvas(side, side);
    const RsvgRectangle viewport{0, 0, double(side), double(side)};
    rsvg_handle_render_document(drawing.get(), canvas, &viewport, &error);
    throwIfFailed(error, motif.name);

    // Paints only where the motif already has paint and keeps its alpha, so the tinge leaves the
    // surroundings transparent.
    cairo_set_operator(canvas, CAIRO_OPERATOR_ATOP);
    canvas.rectangle(canvas.bounds());
    canvas.fill(tinge.colour, tinge.strength);
    return canvas;
}

}  // namespace hm::content
