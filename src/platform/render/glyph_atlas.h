// The one texture that holds every glyph in use, and a white spot from which plain shapes take colour.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/render/draw_list.h"

namespace hm {

class GlyphAtlas {
public:
    static constexpr Vec2 kWhiteSpot{0, 0};

    const std::shared_ptr<Picture>& picture();

    // Stores rows of coverage and returns where, as texture coordinates. When there is no room the atlas
    // starts afresh on a new picture and `epoch` changes: earlier coordinates are of the old picture.
    std::optional<Rect> add(const uint8_t* coverage, int width, int height, int stride);
    int epoch() const { return epoch_; }

private:
    struct Shelf {
        int top, height, used;
    };

    void clear();
    Shelf* shelfFor(int width, int height);

    std::shared_ptr<Picture> picture_;
    std::vector<Shelf> shelves_;
    int usedRows_ = 0;
    int epoch_ = 0;
};

GlyphAtlas& glyphAtlas();

}  // namespace hm
