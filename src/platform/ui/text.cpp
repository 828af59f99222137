/*
 * Breaks text into lines, shrinks it towards its rectangle and draws its glyphs and underlines.
 * Drawing, link lookup and the overflow test first refresh a layout that is kept until one of its
 * recorded inputs changes. The preferred sizes make a layout of their own at full size and leave
 * the kept one alone. Layouts are measured in ems, so their numbers are multiplied by the font
 * size to give local units.
 */
#include "platform/ui/text.h"

#include "platform/render/painter.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"

namespace hm {
namespace {

constexpr float kUnderlineDrop = 0.16f, kUnderlineThickness = 0.055f;
constexpr float kLargestImage = 360;  // pixels; larger text is stretched

// Relies on the order of the enum: Start gives 0, Centre 0.5 and End 1 of the spare room.
float share(TextStyle::Align align) {
    return static_cast<int>(align) / 2.f;
}

// The first line needs only its em; the rest of its line height is leading.
float heightInEms(const TextLayout& layout, float lineHeight) {
    return 1 + (static_cast<float>(layout.lines.size()) - 1) * lineHeight;
}

}  // namespace

TextLayout::Options Text::optionsFor(float width, float size) const {
    // The layout wants its width in ems. Without wrapping, it gets one too large for a line to
    // reach.
    return {style.wraps ? width / size : 1e9f, style.letterSpacing, style.tags,
            style.align == TextStyle::Align::Centre};
}

std::string Text::laidOutText() const {
    return unrevealed.empty() ? text : text + "<color=#00000000>" + unrevealed;
}

float Text::preferredWidth() const {
    const Font* font = Font::named(style.font);
    return font ? layOutText(*font, laidOutText(), optionsFor(1e9f, 1)).width * fullSize() : 0;
}

float Text::preferredHeight() const {
    const Font* font = Font::named(style.font);
    if (!font) return 0;
    const TextLayout layout = layOutText(*font, laidOutText(), optionsFor(node().size().x, fullSize()));
    // Here the first line counts with its leading too: three lines at size 32 and line height 1.3
    // give 124.8, while the fit test needs only 115.2.
    return static_cast<float>(layout.lines.size()) * style.lineHeight * fullSize();
}

bool Text::fits() const {
    const Vec2 needed = Vec2(layout_.width, heightInEms(layout_, style.lineHeight)) * size_;
    // Half a unit of slack keeps rounding from shrinking text whose box was made exactly to its
    // preferred width.
    return needed.x <= inputs_.box.x + 0.5f && needed.y <= inputs_.box.y + 0.5f;
}

void Text::refreshLayout() {
    const Vec2 box = node().size();
    const auto options = optionsFor(box.x, fullSize());
    if (inputs_.text == text && inputs_.unrevealed == unrevealed && inputs_.box == box &&
        inputs_.size == fullSize() && inputs_.options == options && inputs_.font == style.font &&
        inputs_.lineHeight == style.lineHeight)
        return;
    inputs_ = {text, unrevealed, style.font, options, box, fullSize(), style.lineHeight};
    // Emptied before the early return, so that text without a font or a size leaves no old lines
    // to draw or to hit.
    layout_ = {};
    font_ = Font::named(style.font);
    if (!font_ || text.empty() || fullSize() <= 0) return;

    constexpr float kShrinkStep = 0.04f;
    // With the default limit the factors run 1, 0.96, 0.92 and so on to 0.72, then 0.7. Lines are
    // broken afresh at each size, since smaller text fits more on a line. At the limit the layout
    // is kept even if it still sticks out.
    for (float factor = 1;; factor = std::max(factor - kShrinkStep, style.shrinksTo)) {
        size_ = fullSize() * factor;
        layout_ = layOutText(*font_, laidOutText(), optionsFor(box.x, size_));
        if (fits() || factor <= style.shrinksTo) return;
    }
}

bool Text::overflows() {
    refreshLayout();
    return !layout_.lines.empty() && !fits();
}

// Where the line's baseline begins.
Vec2 Text::lineOrigin(size_t line) const {
    const Rect rect = node().rect();
    const float spare = rect.height() - heightInEms(layout_, style.lineHeight) * size_;
    // At size 10 and line height 1.3 the line middles lie 5, 18 and 31 below the top of the text.
    // The baseline is then half a capital's height lower, which centres the capitals on the
    // middle. Spare room is negative when the text overflows, so centred text sticks out equally
    // at both ends.
    const float middle =
        rect.max.y - spare * share(style.verticalAlign) - (0.5f + line * style.lineHeight) * size_;
    return {rect.min.x + (rect.width() - layout_.lines[line].width * size_) * share(style.align),
            middle - font_->capHeight() * size_ / 2};
}

std::string Text::linkAt(Vec2 local) {
    refreshLayout();
    for (size_t i = 0; i < layout_.lines.size(); ++i) {
        const Vec2 point = (local - lineOrigin(i)) / size_;
        // The band reaches half a line height either way, so neighbouring lines meet without a gap
        // between them.
        if (std::abs(point.y - font_->capHeight() / 2) > style.lineHeight / 2) continue;
        for (const auto& glyph : layout_.lines[i].glyphs)
            if (point.x >= glyph.x && point.x < glyph.x + glyph.advance)
                return layout_.looks[glyph.look].link;
    }
    return {};
}

// Text at rest is drawn from glyphs of its exact size. While it grows or shrinks it makes do with a few
// sizes, rather than have a new set drawn every frame.
float Text::imageSizeFor(const Painter& painter) {
    const float pixelSize = size_ * painter.toPixels.meanScale(), resting = size_ * painter.restingZoom;
    bool changing = false;
    // A still capture leaves the record of the last frame alone, so it cannot make text on the
    // screen seem to change size.
    if (!painter.still) {
        const bool drawnLastFrame = std::exchange(lastDrawn_, frameClock().frame) == frameClock().frame - 1;
        // The exchange stands before the && so that the new size is recorded even when the text
        // was not drawn last frame. Text that has just appeared counts as resting.
        changing = std::exchange(lastPixelSize_, pixelSize) != pixelSize && drawnLastFrame;
    }
    // Rounds to the resting size times a power of two: from a resting 40, a size of 50 uses 40 and
    // one of 60 uses 80.
    const float stepped = resting * std::exp2(std::round(std::log2(pixelSize / resting)));
    return std::min(changing ? stepped : pixelSize, kLargestImage);
}

Color Text::colorOf(const TextLayout::Glyph& glyph) const {
    const auto& own = layout_.looks[glyph.look].color;
    // A colour from a tag still takes the label's alpha, so the whole label fades together.
    return own ? own->faded(color.a) : color;
}

void Text::draw(Painter& painter) {
    refreshLayout();
    if (layout_.lines.empty() || color.a <= 0 || size_ * painter.toPixels.meanScale() < 1) return;
    const float imageSize = imageSizeFor(painter);
    for (size_t i = 0; i < layout_.lines.size(); ++i) {
        const Vec2 origin = lineOrigin(i);
        drawUnderlines(painter, layout_.lines[i], origin);
        for (const auto& glyph : layout_.lines[i].glyphs)
            if (!glyph.blank)
                painter.glyph(*font_, glyph.id, origin + (Vec2(glyph.x, 0) + glyph.offset) * size_, size_,
                              imageSize, colorOf(glyph));
    }
}

void Text::drawUnderlines(Painter& painter, const TextLayout::Line& line, Vec2 origin) const {
    const auto& glyphs = line.glyphs;
    // Neighbouring glyphs of one look share a single bar: looks 0 0 1 1 1 0 make three runs, and
    // only the underlined ones are drawn.
    for (size_t first = 0, last = 0; first < glyphs.size(); first = ++last) {
        while (last + 1 < glyphs.size() && glyphs[last + 1].look == glyphs[first].look) ++last;
        if (!layout_.looks[glyphs[first].look].underlined) continue;
        const Vec2 from{glyphs[first].x, -kUnderlineDrop - kUnderlineThickness};
        const Vec2 to{glyphs[last].x + glyphs[last].advance, -kUnderlineDrop};
        const Color ink = colorOf(glyphs[first]);
        painter.box({origin + from * size_, origin + to * size_}, kRound, ink, ink);
    }
}

}  // namespace hm
