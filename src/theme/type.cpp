/*
 * Gives the screens their text styles, a sans face for the interface and a serif one for verses,
 * and makes the text nodes that use them. Sizes are in canvas units.
 */
#include "theme/type.h"

namespace hm::theme {

TextStyle bold(float size, Color color, Align align) {
    return {.font = "Fonts/Quicksand-Bold.ttf", .size = size, .color = color, .align = align};
}

TextStyle plain(float size, Color color, Align align) {
    return {.font = "Fonts/Quicksand-Medium.ttf", .size = size, .color = color, .align = align};
}

TextStyle scripture(float size, Color color) {
    return {.font = "Fonts/Vollkorn-Medium.ttf", .size = size, .color = color, .lineHeight = 1.36f};
}

TextStyle reference(float size, Color color) {
    return {.font = "Fonts/Vollkorn-MediumItalic.ttf", .size = size, .color = color};
}

TextStyle display(float size, Color color) {
    return {.font = "Fonts/Vollkorn-SemiBold.ttf", .size = size, .color = color};
}

// The text takes its bounds from the parent, so a caller who needs a margin or a strip places the
// node again.
Text& label(Node& parent, std::string name, std::string text, TextStyle style) {
    return parent.addChild(std::move(name)).fill().add<Text>(std::move(text), std::move(style));
}

Text& icon(Node& parent, std::string symbol, float size, Color color) {
    // The icon font turns a symbol's whole name into one glyph, so the name must not be broken
    // across lines.
    const TextStyle style{
        .font = "Fonts/MaterialIcons-Regular.ttf", .size = size, .color = color, .wraps = false};
    return parent.addChild("Icon")
        .place(anchor::kCentre, {0, 0}, Vec2(size))
        .add<Text>(std::move(symbol), style);
}

}  // namespace hm::theme
