// A label: wrapped, aligned text in its object's rectangle, with the tags that TextLayout knows. Centred
// text is broken into lines of even length.
#pragma once

#include "platform/render/text_layout.h"
#include "platform/ui/graphic.h"

namespace hm {

struct TextStyle {
    enum class Align { Start, Centre, End };  // left or top, middle, right or bottom

    std::string font;  // a resource path
    float size = 32;
    Color color = kBlack;
    Align align = Align::Centre;
    Align verticalAlign = Align::Centre;
    bool wraps = true;
    bool tags = true;
    float lineHeight = 1.3f;  // in ems
    float letterSpacing = 0;

    // Canvas units to one unit of `size`, for a screen whose font sizes are on a scale of their own.
    float sizeUnit = 1;

    // Text that would overflow shrinks until it fits, but not below this share of its size.
    float shrinksTo = 0.7f;
};

class Text : public Graphic {
public:
    Text(std::string text, TextStyle style) : text(std::move(text)), style(std::move(style)) {
        color = this->style.color;
    }

    std::string text;
    std::string unrevealed;  // takes its room after `text` unseen, so that a text being typed never reflows
    TextStyle style;         // its colour is only the first value of `color`

    // In local units, at full size: the width on one line, and the height when wrapped to the rectangle.
    float preferredWidth() const;
    float preferredHeight() const;

    // Whether it sticks out of its rectangle even after shrinking.
    bool overflows();

    // The id of the <link> at a local point, or nothing.
    std::string linkAt(Vec2 local);

    void draw(Painter& painter) override;

private:
    // Everything the layout depends on, so that fields can be assigned freely.
    struct Inputs {
        std::string text, unrevealed, font;
        TextLayout::Options options;
        Vec2 box{0};
        float size = 0, lineHeight = 0;
    };

    std::string laidOutText() const;
    float fullSize() const { return style.size * style.sizeUnit; }
    TextLayout::Options optionsFor(float width, float size) const;
    void refreshLayout();
    bool fits() const;
    Vec2 lineOrigin(size_t line) const;
    float imageSizeFor(const Painter& painter);
    void drawUnderlines(Painter& painter, const TextLayout::Line& line, Vec2 origin) const;
    Color colorOf(const TextLayout::Glyph& glyph) const;

    Inputs inputs_;
    Font* font_ = nullptr;
    TextLayout layout_;
    float size_ = 0;  // after shrinking
    float lastPixelSize_ = 0;
    int64_t lastDrawn_ = -2;
};

}  // namespace hm
