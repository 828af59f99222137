#include "tools/content/painter/pictures/picture.h"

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
    const Colour overhead = picture.landscape->palette.sky[0];
    veilForText(canvas, picture.landscape->calmAbove, textColour(picture),
                isDark(picture) ? overhead * 0.8 : mix(overhead, kWhite, 0.6));
}

// The subject's image in the water, broken into strips by the ripples.
void paintReflection(Canvas& canvas, const Canvas& drawing, Box box) {
    const double waterline = box.y + box.height;
    const int reach = int(box.height * 0.3);
    for (int row = 0; row < reach; ++row) {
        const SavedState saved(canvas);
        canvas.rectangle({0, waterline + row, double(canvas.width()), 1});
        cairo_clip(canvas);
        cairo_translate(canvas, std::round(std::sin(row * 220 / box.height) * (2 + row * 0.06)),
                        2 * waterline);
        cairo_scale(canvas, 1, -1);
        canvas.draw(drawing, box, 0.45 * (1 - double(row) / reach));
    }
}

void paintSubject(Canvas& canvas, const Subject& subject, const std::optional<Landscape>& landscape) {
    const double side = std::round(subject.size * canvas.height());
    const Point foot = glm::round(subject.foot * Point(canvas.width(), canvas.height()));
    const Box box{foot.x - std::floor(side / 2), foot.y - side, side, side};
    if (!landscape) return canvas.draw(renderMotif(subject.motif, int(side)), box);

    const Palette& palette = landscape->palette;
    const Canvas drawing = renderMotif(subject.motif, int(side), {palette.land[1], 0.07});
    canvas.glow(foot - Point(0, side * 0.5), Point(side * 0.85), palette.light, 0.4);
    if (subject.footing == Footing::Water) paintReflection(canvas, drawing, box);
    if (subject.footing == Footing::Ground)
        for (const double reach : {0.7, 0.5})
            canvas.glow(foot - Point(0, side * 0.015), Point(reach, reach * 0.13) * side,
                        palette.land[2] * 0.5, 0.75);
    canvas.draw(drawing, box);
}

void paintCaption(Canvas& canvas, const Caption& caption, Colour colour) {
    constexpr size_t kLongVerse = 70;
    const double side = canvas.width();
    Box box{side * 0.07, side * 0.05, side * 0.86, 0};
    canvas.colour(colour);
    box.y += write(
        canvas, {caption.words, "Vollkorn Medium", side * (caption.words.size() > kLongVerse ? 0.052 : 0.06)},
        box);
    write(canvas, {caption.reference, "Vollkorn Medium Italic", side * 0.042}, box);
}

void roundCorners(Canvas& canvas) {
    const double side = canvas.width(), radius = side * 0.22;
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
        keepTextLegible(canvas, picture);
    }
    if (picture.subject) paintSubject(canvas, *picture.subject, picture.landscape);
    if (picture.caption) paintCaption(canvas, *picture.caption, textColour(picture));
    if (picture.use == Use::Icon) roundCorners(canvas);
    return canvas;
}

}  // namespace hm::content
