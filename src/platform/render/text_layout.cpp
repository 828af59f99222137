/*
 * Turns tagged UTF-8 text into lines of positioned glyphs. Parsing strips the tags and leaves the
 * characters beside an index into a table of looks; each paragraph between newlines is then shaped
 * on its own and given spacing. Line breaking works on spans over those glyphs and copies nothing,
 * so it can be run repeatedly to try narrower widths. Only when a line is final are its glyphs
 * copied into the layout and given their x positions.
 */
#include "platform/render/text_layout.h"

#include <charconv>
#include <map>
#include <span>
#include <utility>

#include "platform/core/strings.h"

namespace hm {
namespace {

// Underscores stand for missing letters, so they are set apart enough to be counted.
constexpr float kUnderscoreGap = 0.1f;

// `lookOf` runs parallel to `characters`. `looks` starts with one plain look, so index 0 is text
// before any tag and `looks.back()` always exists.
struct TaggedText {
    std::u32string characters;
    std::vector<int> lookOf;
    std::vector<TextLook> looks{1};
};

std::optional<Color> colorNamed(std::string_view name) {
    static const std::map<std::string_view, Color> kNames{
        {"black", Color::hex(0x000000)}, {"white", Color::hex(0xffffff)}, {"blue", Color::hex(0x1a4fc4)},
        {"red", Color::hex(0xc22f28)},   {"green", Color::hex(0x27753a)}, {"yellow", Color::hex(0xf2c744)},
        {"grey", Color::hex(0x808080)}};
    if (const auto known = kNames.find(name); known != kNames.end()) return known->second;

    uint32_t value = 0;
    const char* end = name.data() + name.size();
    // The digits must reach the very end, so "#12g456" is refused. The length is checked
    // afterwards, which also rejects a lone "#".
    if (!name.starts_with('#') || std::from_chars(name.data() + 1, end, value, 16).ptr != end)
        return std::nullopt;
    if (name.size() == 7) return Color::hex(value);
    // Eight digits carry alpha in the last byte: "#ff000080" gives the colour 0xff0000 with alpha
    // 128/255, about 0.5.
    if (name.size() == 9) return Color::hex(value >> 8, (value & 255) / 255.f);
    return std::nullopt;
}

std::string_view unquoted(std::string_view value) {
    return value.size() >= 2 && value.front() == '"' ? value.substr(1, value.size() - 2) : value;
}

// Changes `look` as the tag says; false when it is no tag of ours.
bool applyTag(std::string_view tag, TextLook& look, std::vector<std::optional<Color>>& outerColors) {
    if (tag == "u" || tag == "/u") {
        look.underlined = tag == "u";
    } else if (tag.starts_with("link=") || tag == "/link") {
        // Both "link=" and "/link" are five characters long, so for the closing tag the rest is
        // empty and the link is cleared. Links do not nest.
        look.link = unquoted(tag.substr(5));
    } else if (tag.starts_with("color=")) {
        const auto color = colorNamed(unquoted(tag.substr(6)));
        // Refused before the look is touched, so a tag with an unknown colour stays in the text as
        // written.
        if (!color) return false;
        // The enclosing colour is kept even when it is none, so that each closing tag has one
        // entry to take back.
        outerColors.push_back(std::exchange(look.color, color));
    } else if (tag == "/color") {
        // A closing tag without an opening one falls back to no colour, and still counts as a tag.
        look.color = outerColors.empty() ? std::nullopt : outerColors.back();
        if (!outerColors.empty()) outerColors.pop_back();
    } else {
        return false;
    }
    return true;
}

TaggedText parse(std::string_view source, bool tags) {
    TaggedText text;
    std::vector<std::optional<Color>> outerColors;
    const std::u32string all = decodeUtf8(source);
    for (size_t i = 0; i < all.size(); ++i) {
        // A '<' with no '>' after it finds npos and is kept as an ordinary character.
        const size_t close = tags && all[i] == '<' ? all.find('>', i) : all.npos;
        if (close != all.npos) {
            TextLook look = text.looks.back();
            // Each accepted tag appends a whole new look: "a<u>b" gives the characters "ab",
            // `lookOf` {0, 1} and two looks. After a refused tag only the '<' is added and the
            // scan goes on right behind it, so in "<<u>" the second '<' still opens a tag.
            if (applyTag(encodeUtf8(all.substr(i + 1, close - i - 1)), look, outerColors)) {
                text.looks.push_back(std::move(look));
                i = close;
                continue;
            }
        }
        text.characters += all[i];
        text.lookOf.push_back(static_cast<int>(text.looks.size()) - 1);
    }
    return text;
}

void addLine(TextLayout& layout, std::span<const TextLayout::Glyph> glyphs, float letterSpacing) {
    TextLayout::Line line{{glyphs.begin(), glyphs.end()}};
    for (auto& glyph : line.glyphs) {
        glyph.x = line.width;
        line.width += glyph.advance;
    }
    // Each advance includes the spacing that follows the glyph, and after the last one there is
    // nothing to space. Two glyphs of 0.6 with 0.1 of that as spacing stand at 0 and 0.6, and the
    // line is 1.1 wide.
    if (!glyphs.empty()) line.width -= letterSpacing;
    layout.width = std::max(layout.width, line.width);
    layout.lines.push_back(std::move(line));
}

using Glyphs = std::span<const TextLayout::Glyph>;

// A word longer than the line is left whole, to overflow, unless it holds a zero-width space.
std::vector<Glyphs> breakLines(Glyphs glyphs, float room) {
    std::vector<Glyphs> lines;
    float width = 0;
    for (size_t i = 0, lastBlank = 0; i < glyphs.size(); ++i) {
        width += glyphs[i].advance;
        if (glyphs[i].blank) lastBlank = i;
        // A blank never forces a break itself, so it may hang past the edge. `lastBlank` at 0
        // means there is nowhere to break yet, which also means that a blank at the very start of
        // a line is no place to break. The small tolerance absorbs rounding in the sum.
        if (glyphs[i].blank || width <= room + 1e-3f || lastBlank == 0) continue;
        lines.push_back(glyphs.first(lastBlank));
        // The blank at the break belongs to neither line. With advances of 1 and a room of 4, "aa
        // bb" overflows at the last b, gives "aa", and goes on with "bb".
        glyphs = glyphs.subspan(lastBlank + 1);
        // The glyph that overflowed lies beyond the blank, so the rest is not empty. Its first
        // glyph is counted here because the loop resumes at index 1.
        width = glyphs.front().advance;
        i = lastBlank = 0;
    }
    // Also reached with no glyphs at all, so an empty paragraph still gets its line.
    lines.push_back(glyphs);
    return lines;
}

// The least room that takes no more lines, so that no last word is left on a line by itself.
float evenRoom(Glyphs glyphs, float room) {
    const size_t lines = breakLines(glyphs, room).size();
    // A halving search: from a room of 8 it tries 2 less, then 1, then 0.5, keeping each cut that
    // leaves the line count unchanged. A single line is left alone, as there is nothing to even
    // out.
    for (float step = room / 4; lines > 1 && step > 0.05f; step /= 2)
        if (breakLines(glyphs, room - step).size() == lines) room -= step;
    return room;
}

}  // namespace

TextLayout layOutText(const Font& font, std::string_view source, const TextLayout::Options& options) {
    TaggedText text = parse(source, options.tags);
    TextLayout layout{.looks = std::move(text.looks)};
    // The `<=` gives empty text one line, and "a\n" a second, empty one: there `start` becomes 2,
    // equal to the size, for one last round.
    for (size_t start = 0; start <= text.characters.size();) {
        const size_t end = std::min(text.characters.find('\n', start), text.characters.size());
        const auto paragraph = std::u32string_view(text.characters).substr(start, end - start);
        std::vector<TextLayout::Glyph> glyphs;
        for (const ShapedGlyph& glyph : font.shape(paragraph)) {
            // The shaper counts characters from the start of the paragraph, while `lookOf` covers
            // the whole text, hence the added `start` below.
            const char32_t character = paragraph[glyph.character];
            const float gap = character == '_' ? kUnderscoreGap : 0;
            // Takes no width and no letter spacing, but is marked blank so that a line may break
            // at it.
            if (character == kBreakHere) {
                glyphs.push_back({glyph.id, text.lookOf[start + glyph.character], 0, 0, {}, true});
                continue;
            }
            // Half of the gap goes into the offset, so that an underscore sits in the middle of
            // its widened advance.
            glyphs.push_back({glyph.id, text.lookOf[start + glyph.character], 0,
                              glyph.advance + options.letterSpacing + gap, glyph.offset + Vec2(gap / 2, 0),
                              character == ' '});
        }
        const float room = options.evenLines ? evenRoom(glyphs, options.wrapWidth) : options.wrapWidth;
        for (Glyphs line : breakLines(glyphs, room)) addLine(layout, line, options.letterSpacing);
        start = end + 1;
    }
    return layout;
}

std::string withoutTags(std::string_view text) {
    return encodeUtf8(parse(text, true).characters);
}

}  // namespace hm
