/*
 * Paints a picture in layers on one canvas: sky, sun or moon, land, caption, subject and, for an
 * icon, rounded corners. The order matters, since later layers cover earlier ones and the row
 * where the caption ends limits how tall the subject may be. Text colour and veil both follow from
 * the landscape's first sky colour, so a picture with a caption needs a landscape.
 */
#include "tools/content/painter/pictures/picture.h"

#include <algorithm>

#include "tools/content/painter/drawing/lettering.h"
#include "tools/content/painter/pictures/legibility.h"

namespace hm::content {
namespace {

const Colour kInk = parseColour("#23283f");
const Colour kPaper = parseColour("#fbf6ea");

Colour textColour(const Picture& picture) {
    return isDark(picture) ? kPaper : kInk;
}

void keepTextLegible(Canvas& canvas, const Picture& picture) {
    // The veil moves the sky's own colour away from the text colour: darker under pale text, mixed
    // with white under ink.
    const Colour overhead = picture.landscape->palette.sky[0];
    veilForText(canvas, picture.landscape->calmAbove, textColour(picture),
                isDark(picture) ? overhead * 0.8 : mix(overhead, kWhite, 0.6));
}

// The subject's image in the water, broken into strips by the ripples.
void paintReflection(Canvas& canvas, const Canvas& drawing, Box box) {
    const double waterline = box.y + box.height;
    const int reach = int(box.height * 0.3);
    for (int row = 0; row < reach; ++row) {
        // cairo_clip can only narrow the clip, so the state has to be put back after each strip or
        // the next one would have nothing left to draw in.
        const SavedState saved(canvas);
        canvas.rectangle({0, waterline + row, double(canvas.width()), 1});
        cairo_clip(canvas);
        // Together with the scale by -1 this maps y to 2 * waterline - y, so the strip 5 rows
        // below the waterline shows the row 5 above it. The sideways sway grows with depth: at row
        // 50 it is at most 2 + 3 = 5 pixels.
        cairo_translate(canvas, std::round(std::sin(row * 220 / box.height) * (2 + row * 0.06)),
                        2 * waterline);
        cairo_scale(canvas, 1, -1);
        canvas.draw(drawing, box, 0.45 * (1 - double(row) / reach));
    }
}

// The motif's own outline, pressed flat on the ground and blurred by being drawn very small.
void paintShadow(Canvas& canvas, const Motif& motif, Box box, Colour colour) {
    // The margin of two pixels leaves room for the outline's edge to fade when the small canvas is
    // stretched.
    Canvas blurred(24, 24);
    blurred.draw(renderMotif(motif, 20, {colour, 1}), {2, 2, 20, 20});
    const double foot = box.y + box.height, side = box.width;
    canvas.glow({box.x + side / 2, foot}, Point(0.75, 0.09) * side, colour, 0.3);
    canvas.draw(blurred, {box.x - side * 0.14, foot - side * 0.05, side * 1.28, side * 0.075}, 0.45);
}

// The subject shrinks if it would otherwise reach above the row `ceiling`.
void paintSubject(Canvas& canvas, const Subject& subject, const std::optional<Landscape>& landscape,
                  double ceiling) {
    // With a height of 1000, a foot at 0.9, a size of 0.7 and a ceiling of 300, the side is
    // min(700, 600) = 600. Whole pixels let the drawing, rendered at that size, fill its box
    // without rescaling.
    const double side =
        std::round(std::min(subject.size * canvas.height(), subject.foot.y * canvas.height() - ceiling));
    const Point foot = glm::round(subject.foot * Point(canvas.width(), canvas.height()));
    const Box box{foot.x - std::floor(side / 2), foot.y - side, side, side};
    if (!landscape) return canvas.draw(renderMotif(subject.motif, int(side)), box);

    const Palette& palette = landscape->palette;
    const Canvas drawing = renderMotif(subject.motif, int(side), {palette.land[1], 0.07});
    canvas.glow(foot - Point(0, side * 0.5), Point(side * 0.85), palette.light, 0.4);
    if (subject.footing == Footing::Water) paintReflection(canvas, drawing, box);
    if (subject.footing == Footing::Ground) paintShadow(canvas, subject.motif, box, palette.land[2] * 0.6);
    canvas.draw(drawing, box);
}

// Returns the row at which it ends.
double paintCaption(Canvas& canvas, const Caption& caption, Colour colour) {
    constexpr size_t kLongVerse = 56;
    const double side = canvas.width();
    Box box{side * 0.06, side * 0.05, side * 0.88, 0};
    canvas.colour(colour);
    box.y += write(
        canvas, {caption.words, "Vollkorn Medium", side * (caption.words.size() > kLongVerse ? 0.052 : 0.06)},
        box);
    return box.y + write(canvas, {caption.reference, "Vollkorn Medium Italic", side * 0.042}, box);
}

void roundCorners(Canvas& canvas) {
    const double side = canvas.width(), radius = side * 0.22;
    // DEST_IN keeps what is painted only where the new shape lies and clears the rest, so the bars
    // and circles must be filled as one path.
    cairo_set_operator(canvas, CAIRO_OPERATOR_DEST_IN);
    canvas.rectangle({radius, 0, side - 2 * radius, side});
    canvas.rectangle({0, radius, side, side - 2 * radius});
    for (const double x : {radius, side - radius})
        for (const double y : {radius, side - radius}) canvas.circle({x, y}, radius);
    canvas.fill(kWhite);
}

}  // namespace

bool isDark(const Picture& picture) {
    const Colour overhead = picture.landscape->palette.sky[0];
    return contrast(overhead, kPaper) > contrast(overhead, kInk);
}

Canvas paint(const Picture& picture) {
    Canvas canvas(picture.width, picture.height);
    if (const auto& landscape = picture.landscape) {
        if (picture.use != Use::Cutout) {
            paintSky(canvas, *landscape);
            keepTextLegible(canvas, picture);
            paintSunOrMoon(canvas, *landscape);
        }
        paintLand(canvas, *landscape);
        // Checked again because the sun or moon and the land may have changed the area behind the
        // text.
        keepTextLegible(canvas, picture);
    }
    const double ceiling = picture.caption ? paintCaption(canvas, *picture.caption, textColour(picture)) : 0;
    if (picture.subject) paintSubject(canvas, *picture.subject, picture.landscape, ceiling);
    if (picture.use == Use::Icon) roundCorners(canvas);
    return canvas;
}

}  // namespace hm::content
