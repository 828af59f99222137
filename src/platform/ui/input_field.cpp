/*
 * Edits a line of text from the characters typed in a frame. While focused, the update adds them
 * to the end, applies an erase and hands the result to the setter. The setter cleans the text and
 * stops if nothing changed; otherwise it lays out the label before it signals, so listeners find
 * the field up to date.
 */
#include "platform/ui/input_field.h"

#include "platform/core/strings.h"
#include "platform/scene/clock.h"
#include "platform/ui/input.h"

namespace hm {

InputField::InputField(Text& label, Node& caret, Node& placeholder)
    : label_(label), caret_(caret), placeholder_(placeholder) {
    label.style.tags = label.style.wraps = false;
    label.style.align = TextStyle::Align::Start;
}

void InputField::setText(std::string text) {
    std::u32string characters = decodeUtf8(text);
    // Line breaks and tabs go before the length is cut, so they use up none of `longest`.
    std::erase_if(characters, [](char32_t c) { return c < ' '; });
    text = encodeUtf8(characters.substr(0, longest));
    if (text == text_) return;
    text_ = std::move(text);
    show();
    changed(text_);
}

void InputField::onUpdate() {
    caret_->setActive(focused() && std::fmod(frameClock().realTime, 1.0) < 0.6);
    if (!focused() || (input().typed.empty() && !input().erased)) return;
    std::u32string characters = decodeUtf8(text_ + input().typed);
    // Typing comes before erasing: "ab" with "c" typed and an erase in one frame stays "ab".
    if (input().erased && !characters.empty()) characters.pop_back();
    setText(encodeUtf8(characters));
}

// Text too long for the field shows its end, where the typing is.
void InputField::show() {
    std::u32string shown = decodeUtf8(text_);
    label_->text = text_;
    while (!shown.empty() && label_->preferredWidth() > label_->node().size().x)
        label_->text = encodeUtf8(shown.erase(0, 1));
    caret_->anchoredPosition.x = label_->preferredWidth() + caret_->sizeDelta.x;
    placeholder_->setActive(text_.empty());
}

}  // namespace hm
