/*
 * Packs glyph coverage onto shelves, which fill from left to right and are stacked downward.
 * Coverage goes into the alpha of a white picture, so a vertex colour can tint it. When no shelf
 * has room a new picture replaces the old one, which lives on for as long as a batch holds it.
 */
#include "platform/render/glyph_atlas.h"

#include "platform/core/process_state.h"

namespace hm {
namespace {

constexpr int kWidth = 1024, kHeight = 1024;
constexpr int kSpot = 4;
constexpr int kGap = 1;  // so that filtering never reads a neighbour

}  // namespace

const std::shared_ptr<Picture>& GlyphAtlas::picture() {
    if (!picture_) clear();
    return picture_;
}

void GlyphAtlas::clear() {
    picture_ = std::make_shared<Picture>(Bitmap(kWidth, kHeight, {255, 255, 255, 0}));
    for (int y = 0; y < kSpot; ++y)
        for (int x = 0; x < kSpot; ++x) picture_->bitmap.at(x, y).a = 255;
    usedRows_ = kSpot + kGap;
    shelves_.clear();
}

GlyphAtlas::Shelf* GlyphAtlas::shelfFor(int width, int height) {
    // Heights go up to a multiple of 8 so that near sizes share a shelf: 14 becomes 16.
    height = (height + 7) / 8 * 8;
    for (Shelf& shelf : shelves_)
        if (shelf.height == height && shelf.used + width <= kWidth) return &shelf;
    const int top = usedRows_;
    if (top + height > kHeight) return nullptr;
    usedRows_ += height;
    return &shelves_.emplace_back(Shelf{top, height, kGap});
}

std::optional<Rect> GlyphAtlas::add(const uint8_t* coverage, int width, int height, int stride) {
    // Because of this limit the second shelfFor below cannot fail: on a fresh atlas even 512 rows
    // take 520 from row 5, within 1024.
    if (width > kWidth / 2 || height > kHeight / 2) return std::nullopt;
    if (!picture_) clear();
    Shelf* shelf = shelfFor(width + kGap, height + kGap);
    if (!shelf) {
        clear();
        ++epoch_;
        shelf = shelfFor(width + kGap, height + kGap);
    }
    const int left = shelf->used;
    shelf->used += width + kGap;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture_->bitmap.at(left + x, shelf->top + y).a = coverage[y * stride + x];
    picture_->noteChange(shelf->top, shelf->top + height);

    const Vec2 corner{left, shelf->top}, whole{kWidth, kHeight};
    return Rect{corner / whole, (corner + Vec2(width, height)) / whole};
}

GlyphAtlas& glyphAtlas() {
    static GlyphAtlas& atlas = processState<GlyphAtlas>();
    return atlas;
}

}  // namespace hm
