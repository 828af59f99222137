// Lays out UTF-8 text: shaping, wrapping at blanks and zero-width spaces, and the tags <u>, <color=name>,
// <color=#rrggbb> and <link=id>. Anything else between angle brackets is ordinary text. All distances are in
// ems.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/render/font.h"

namespace hm {

// A zero-width space: where a long word such as a path may break, unseen if it does not.
inline constexpr char32_t kBreakHere = U'\u200B';
inline constexpr std::string_view kBreakHereUtf8 = "\u200B";

struct TextLook {
    std::optional<Color> color;
    bool underlined = false;
    std::string link;
};

struct TextLayout {
    struct Glyph {
        uint32_t id;
        int look;  // index into `looks`
        float x, advance;
        Vec2 offset;
        bool blank;
    };

    struct Line {
        std::vector<Glyph> glyphs;
        float width = 0;
    };

    struct Options {
        float wrapWidth = 1e9f;
        float letterSpacing = 0;
        bool tags = true;
        bool evenLines = false;

        bool operator==(const Options&) const = default;
    };

    std::vector<TextLook> looks;
    std::vector<Line> lines;
    float width = 0;
};

TextLayout layOutText(const Font& font, std::string_view text, const TextLayout::Options& options);

std::string withoutTags(std::string_view text);

}  // namespace hm
