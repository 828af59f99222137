/*
 * Opens a font file twice, with FreeType for drawing and with HarfBuzz for shaping, and keeps the
 * loaded fonts by resource path. Text goes through shape, whose glyph ids are then given to image.
 * That looks in the font's own cache, and on a miss has render draw the glyph into the shared
 * atlas. Cached images hold atlas coordinates, so they serve for one atlas epoch and are dropped
 * when it changes.
 */
#include "platform/render/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <map>

#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/render/glyph_atlas.h"
#include "platform/services/resources.h"

namespace hm {
namespace {

using Fonts = std::map<std::string, std::unique_ptr<Font>>;
Fonts& fonts = processState<Fonts>();

std::shared_ptr<void> openLibrary() {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    return std::shared_ptr<FT_LibraryRec_>(library, FT_Done_FreeType);
}

}  // namespace

Font* Font::named(const std::string& resourcePath) {
    const auto [entry, isNew] = fonts.try_emplace(resourcePath);
    // The entry is made before loading, so a failure stays in the map as null, and later calls
    // return it without reading the file or logging again.
    if (isNew) {
        if (const auto file = resources().locate(resourcePath)) entry->second = std::make_unique<Font>(*file);
        if (entry->second && !entry->second->face_) entry->second.reset();
        if (!entry->second) log::error("The font \"{}\" is missing or damaged", resourcePath);
    }
    return entry->second.get();
}

Font::Font(const std::string& file) : library_(openLibrary()) {
    if (FT_New_Face(static_cast<FT_Library>(library_.get()), file.c_str(), 0, &face_) != 0) return;
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    shaper_ = hb_font_create(face);
    // The font holds its own reference to the face, and the face to the blob, so both can be let
    // go here.
    hb_face_destroy(face);
    hb_blob_destroy(blob);

    // An icon font has no descenders and no capitals to measure; its symbols fill the em.
    if (face_->descender < 0 && FT_Load_Char(face_, 'H', FT_LOAD_NO_SCALE) == 0)
        capHeight_ = static_cast<float>(face_->glyph->metrics.horiBearingY) / face_->units_per_EM;
}

// The FreeType face needs no call of its own: FT_Done_FreeType, run when library_ goes, frees the
// faces opened from it.
Font::~Font() {
    hb_font_destroy(shaper_);
}

std::vector<ShapedGlyph> Font::shape(std::u32string_view text) const {
    const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
    const int length = static_cast<int>(text.size());
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), length, 0, length);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    const hb_feature_t lining{HB_TAG('l', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(shaper_, buffer.get(), &lining, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // HarfBuzz scales a new font to its units per em, so dividing by them gives ems.
    const float em = face_->units_per_EM;
    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back({infos[i].codepoint, static_cast<int>(infos[i].cluster), places[i].x_advance / em,
                          Vec2(places[i].x_offset, places[i].y_offset) / em});
    return glyphs;
}

const GlyphImage& Font::image(uint32_t glyph, float pixelSize, int subpixel) {
    const auto forgetIfStale = [this] {
        if (std::exchange(atlasEpoch_, glyphAtlas().epoch()) != glyphAtlas().epoch()) images_.clear();
    };
    forgetIfStale();
    // Sizes are kept to a quarter pixel, so that near ones share an image: 12.3 becomes 49, which
    // is 12.25 pixels. In the key the subpixel, 0 to 2, fits below the size in four bits.
    const int quarterPixels = static_cast<int>(std::lround(pixelSize * 4));
    const uint64_t key = uint64_t{glyph} << 32 | static_cast<uint64_t>(quarterPixels) << 4 | subpixel;
    if (const auto known = images_.find(key); known != images_.end()) return known->second;

    const GlyphImage rendered = render(glyph, quarterPixels, subpixel);
    // Rendering may have restarted the atlas. Without this second check the next call would see
    // the new epoch and throw out this image along with the old ones.
    forgetIfStale();
    return images_[key] = rendered;
}

GlyphImage Font::render(uint32_t glyph, int quarterPixels, int subpixel) {
    // At 72 dots per inch a point is a pixel, and sizes are in 64ths: 49 quarters become 784.
    FT_Set_Char_Size(face_, 0, quarterPixels * 16, 72, 72);
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_Outline_Translate(&face_->glyph->outline, subpixel * 64 / kSubpixels, 0);
    if (FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& bitmap = face_->glyph->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0) return {};
    const auto uv = glyphAtlas().add(bitmap.buffer, bitmap.width, bitmap.rows, bitmap.pitch);
    if (!uv) return {};
    return {*uv, Vec2(face_->glyph->bitmap_left, -face_->glyph->bitmap_top), Vec2(bitmap.width, bitmap.rows)};
}

}  // namespace hm
