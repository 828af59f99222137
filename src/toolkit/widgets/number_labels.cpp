/*
 * Keeps an integer and its label text in step: a new value is stored, written to the object's own
 * label and, in the stepping kind, then signalled to listeners.
 */
#include "toolkit/widgets/number_labels.h"

#include <fmt/format.h>

#include "toolkit/audio/sound.h"
#include "toolkit/extensions/label_extension.h"
#include "toolkit/utils/arithmetic.h"

namespace hm {

void CTextNumber::SetNumber(int value) {
    number = value;
    UpdateUI();
}

void CTextNumber::UpdateUI() {
    CExtension::SetText(node(), std::to_string(number));
}

void UpDownNumber::SetNumber(int value) {
    number = value;
    CExtension::SetText(node(), hasLimit ? fmt::format("{}/{}", number, max) : std::to_string(number));
    onNumberChanged();
}

void UpDownNumber::OnNumberChanged(int delta) {
    if (Sound::instance) Sound::instance->PlayButton();
    if (max == 0) return;
    const int stepped = cappedSum(number, delta);
    // The lower bound is applied last, so it wins if max is below min. With a limit of 5, a
    // stepped value of 7 gives 5.
    SetNumber(std::max(hasLimit ? std::min(stepped, max) : stepped, min));
}

}  // namespace hm
