// A picture, or without one a plain shape in `color`: a box, a rounded panel, a pill or a disc.
#pragma once

#include <optional>

#include "platform/render/painter.h"
#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace hm {

struct Shadow {
    float blur = 0;
    float drop = 0;
    Color color = kClear;
};

class Image : public Graphic {
public:
    enum class Fit { Stretch, Cover, Contain };
    enum class Fill { FromLeft, FromBottom };

    explicit Image(Color fill = kWhite, Corners corners = 0) : corners(corners) { color = fill; }
    explicit Image(Sprite sprite, Fit fit = Fit::Cover, Corners corners = 0)
        : sprite(std::move(sprite)), fit(fit), corners(corners) {}

    Sprite sprite;  // tinted by `color`
    Fit fit = Fit::Cover;
    Vec2 coverFrom{0.5f};  // the point of a covering picture that stays in view; y = 1 keeps its top
    Corners corners;
    bool grey = false;

    // Nine-slice: these margins of the sprite, in its pixels, keep their size while the rest stretches.
    std::optional<Insets> slices;

    // The share of the rectangle that is shown.
    float fillAmount = 1;
    Fill fillFrom = Fill::FromLeft;

    std::optional<Color> bottomColor;  // a plain shape fades to this
    float borderWidth = 0;
    Color borderColor = kWhite;
    Shadow shadow;

    void draw(Painter& painter) override;

private:
    void drawSprite(Painter& painter, Rect whole, const Rect& shown) const;
};

}  // namespace hm
