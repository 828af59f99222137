/*
 * Spells the swiped word in the pill and handles its colours and fade. SetIndexes rebuilds the
 * whole text from the selected slots each time, and that text is later read back as the answer.
 */
#include "crossword/play/text_preview.h"

#include <algorithm>

#include "crossword/rules/wheel_order.h"
#include "platform/motion/tween.h"
#include "theme/palette.h"
#include "toolkit/audio/sfx_sound.h"
#include "toolkit/control/config_controller.h"

namespace hm::crossword {
namespace {

constexpr float kFadeSeconds = 0.4f;

// Weighs the channels by perceived brightness. Pure yellow scores 0.89 and gets dark text, while
// pure blue scores 0.11 and gets white.
bool isPale(Color color) {
    return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b > 0.55f;
}

}  // namespace

void TextPreview::SetIndexes(const std::vector<int>& slots) {
    std::string letters = lettersInOrder(word, slots);
    // The reversed text is also what GetText returns, so the board compares the word in this
    // order.
    if (ConfigController::Config().isRightToLeftLanguage) std::ranges::reverse(letters);
    SetText(std::move(letters));
    SFXsound::PlaySound("Picksound");
}

void TextPreview::paint(Color color) {
    backgroundRT->get<Image>()->color = color;
    text->color = isPale(color) ? theme::kInk : kWhite;
}

void TextPreview::FadeIn() {
    // A fade still running from the last word would go on lowering the alpha after it is set to 1.
    tween::killAll(this);
    SetDefaultColor();
    OnUpdate(1);
}

void TextPreview::FadeOut() {
    // Slowly at first, so that the verdict's colour is seen.
    tween::value(this, 1, 0, kFadeSeconds, [this](float alpha) { OnUpdate(alpha); }).ease(Ease::InCubic);
}

}  // namespace hm::crossword
