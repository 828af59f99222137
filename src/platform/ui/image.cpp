/*
 * Draws a rectangle as a picture or a plain shape, with the shadow first and the border last.
 * draw() cuts `shown` from the whole rectangle by fillAmount. An ordinary picture is placed
 * against the whole and then cropped, so a growing fill uncovers it without stretching it; a
 * nine-slice is laid out in `shown` itself.
 */
#include "platform/ui/image.h"

#include "platform/scene/node.h"

namespace hm {
namespace {

// The part of `uv` that falls on `part` of `whole`. Texture coordinates run downward.
Rect crop(const Rect& uv, const Rect& whole, const Rect& part) {
    const auto at = [&](float x, float y) {
        return uv.min + uv.size() * Vec2(x - whole.min.x, whole.max.y - y) / whole.size();
    };
    // The top edge gives the smaller v. For the lower left quarter of `whole` and a full `uv`,
    // this is (0, 0.5) to (0.5, 1).
    return {at(part.min.x, part.max.y), at(part.max.x, part.min.y)};
}

void drawSliced(Painter& painter, const std::shared_ptr<const Picture>& picture, const Rect& rect,
                Vec2 source, Insets slices, Color tint) {
    const float xs[] = {rect.min.x, rect.min.x + slices.left, rect.max.x - slices.right, rect.max.x};
    // Runs from the top down to match `vs`, so row 0 is the top row of both.
    const float ys[] = {rect.max.y, rect.max.y - slices.top, rect.min.y + slices.bottom, rect.min.y};
    const float us[] = {0, slices.left / source.x, 1 - slices.right / source.x, 1};
    const float vs[] = {0, slices.top / source.y, 1 - slices.bottom / source.y, 1};
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 3; ++i)
            painter.picture(picture, {{xs[i], ys[row + 1]}, {xs[i + 1], ys[row]}}, 0,
                            {{us[i], vs[row]}, {us[i + 1], vs[row + 1]}}, tint);
}

}  // namespace

void Image::draw(Painter& painter) {
    const Rect whole = node().rect();
    Rect shown = whole;
    const int axis = fillFrom == Fill::FromLeft ? 0 : 1;
    // Only the far edge moves: a quarter of 0 to 200 leaves 0 to 50. When nothing is left, shadow
    // and border are skipped too.
    shown.max[axis] = glm::mix(whole.min[axis], whole.max[axis], std::clamp(fillAmount, 0.f, 1.f));
    if (shown.empty()) return;

    if (shadow.color.a > 0 && color.a > 0) {
        const Vec2 drop{0, -shadow.drop};
        // The painter's alpha counts as well, so this is false while the image is being faded.
        const bool covered = color.a * painter.alpha >= 1 && shadow.drop <= shadow.blur;
        painter.shadow({shown.min + drop, shown.max + drop}, corners, shadow.blur,
                       shadow.color.faded(color.a), covered);
    }
    if (!sprite)
        painter.box(shown, corners, color, bottomColor.value_or(color));
    else if (color.a > 0)
        drawSprite(painter, whole, shown);
    if (borderWidth > 0) painter.frame(shown, corners, borderWidth, borderColor);
}

void Image::drawSprite(Painter& painter, Rect whole, const Rect& shown) const {
    const Vec2 source = sprite.size();
    if (source.x <= 0) return;
    if (slices) {
        // Without a picture nothing is drawn, and the next draw asks again.
        if (const auto picture = sprite.picture(source.x, grey))
            drawSliced(painter, picture, shown, source, *slices, color);
        return;
    }

    const Vec2 ratio = whole.size() / source;
    if (fit == Fit::Cover) {
        // The overhang is split by coverFrom. A 100 x 200 sprite on a 100 x 100 rectangle has 100
        // too much in height: 0.5 cuts 50 from each end, and 1 cuts it all from the bottom.
        const Vec2 excess = source * std::max(ratio.x, ratio.y) - whole.size();
        whole = {whole.min - excess * coverFrom, whole.max + excess * (1.f - coverFrom)};
    }
    if (fit == Fit::Contain) whole = Rect::around(whole.centre(), source * std::min(ratio.x, ratio.y));

    // Sized for the resting scale, so that a picture is not decoded again at each step of an ease-in.
    const float zoom = std::max(painter.restingZoom, painter.toPixels.meanScale() * 0.8f);
    const Rect part = shown.within(whole);
    if (const auto picture = sprite.picture(whole.width() * zoom, grey))
        painter.picture(picture, part, corners, crop({{0, 0}, {1, 1}}, whole, part), color);
}

}  // namespace hm
