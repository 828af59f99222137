#include "tools/content/painter/drawing/lettering.h"

#include <pango/pangocairo.h>

#include "tools/content/painter/drawing/glib_support.h"

namespace hm::content {
namespace {

constexpr float kLineSpacing = 0.88f;

// Narrows the layout as far as it goes without another line, so that no word is left alone on the last.
void balanceLines(PangoLayout* layout, int width) {
    constexpr int kStep = 10 * PANGO_SCALE;
    pango_layout_set_width(layout, width);
    const int lines = pango_layout_get_line_count(layout);
    while (lines > 1 && width > kStep) {
        pango_layout_set_width(layout, width - kStep);
        if (pango_layout_get_line_count(layout) > lines) break;
        width -= kStep;
    }
    pango_layout_set_width(layout, width);
}

}  // namespace

double write(Canvas& canvas, const Lettering& lettering, Box box) {
    const Owned<PangoLayout> owned(pango_cairo_create_layout(canvas));
    PangoLayout* layout = owned.get();

    PangoFontDescription* font = pango_font_description_from_string(lettering.font.c_str());
    pango_font_description_set_absolute_size(font, lettering.size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);

    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_font_features_new("lnum"));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);

    pango_layout_set_text(layout, lettering.text.c_str(), -1);
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    pango_layout_set_line_spacing(layout, kLineSpacing);
    balanceLines(layout, pango_units_from_double(box.width));

    // Filled as a path, so that the machine's hinting and subpixel settings stay out of the picture.
    const double slack = box.width - pango_units_to_double(pango_layout_get_width(layout));
    cairo_move_to(canvas, box.x + slack / 2, box.y);
    pango_cairo_layout_path(canvas, layout);
    canvas.fill();

    int height = 0;
    pango_layout_get_pixel_size(layout, nullptr, &height);
    return height;
}

}  // namespace hm::content
