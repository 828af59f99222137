// A packaged font: shapes text into glyphs, and draws them into the atlas at the size they are shown.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/draw_list.h"

struct FT_FaceRec_;
struct hb_font_t;

namespace hm {

// Distances are in ems.
struct ShapedGlyph {
    uint32_t id;
    int character;  // index of the first character it stands for
    float advance;
    Vec2 offset;
};

struct GlyphImage {
    Rect uv;
    Vec2 corner{0};  // the top left, in pixels from the pen
    Vec2 size{0};
};

class Font {
public:
    // Glyphs are drawn at this many places within a pixel, so that spacing stays even at small sizes.
    static constexpr int kSubpixels = 3;

    // Null, with one line in the log, when the resource is missing.
    static Font* named(const std::string& resourcePath);

    explicit Font(const std::string& file);
    Font(const Font&) = delete;
    ~Font();

    // With kerning, ligatures (by which an icon font turns a name into its symbol) and lining figures.
    std::vector<ShapedGlyph> shape(std::u32string_view text) const;

    // The height of a capital; a line of text is centred by it.
    float capHeight() const { return capHeight_; }

    const GlyphImage& image(uint32_t glyph, float pixelSize, int subpixel);

private:
    GlyphImage render(uint32_t glyph, int quarterPixels, int subpixel);

    std::shared_ptr<void> library_;
    FT_FaceRec_* face_ = nullptr;
    hb_font_t* shaper_ = nullptr;
    float capHeight_ = 1;
    std::unordered_map<uint64_t, GlyphImage> images_;
    int atlasEpoch_ = 0;
};

}  // namespace hm
