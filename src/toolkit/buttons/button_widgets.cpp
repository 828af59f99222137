/*
 * Keeps what the widgets show in step with a small piece of state: each setter records the new
 * value and then switches sprites, colours or nodes to match. Parts that were not assigned are
 * skipped, so a widget may be only partly filled in.
 */
#include "toolkit/buttons/button_widgets.h"

#include "platform/services/secure_settings.h"
#include "toolkit/extensions/label_extension.h"

namespace hm {

void CButton::SetText(std::string text) {
    CExtension::SetText(buttonText, std::move(text));
}

void CButton::SetActiveSprite(bool active) {
    isActive = active;
    if (button) button->setInteractable(active);

    Text* label = buttonText ? buttonText->get<Text>() : nullptr;
    if (label && activeTextColor != kNoColor && inActiveTextColor != kNoColor)
        label->color = active ? activeTextColor : inActiveTextColor;

    const std::vector<Sprite>& sprites = active ? activeSprites : inactiveSprites;
    // The shorter list decides: with three images and two sprites, the third image keeps its
    // picture.
    for (size_t i = 0; i < std::min(images.size(), sprites.size()); ++i)
        if (images[i]) images[i]->sprite = sprites[i];
}

void RadioGroup::onStart() {
    // Goes through the click path so that the highlight and selectedIndex both match the stored
    // choice, or the first one if none is stored.
    OnItemClick(secureSettings().getInt(preferenceKey, 0));
}

void RadioGroup::OnItemClick(int index) {
    for (int i = 0; i < std::ssize(highlights); ++i)
        if (highlights[i]) highlights[i]->node().setActive(i == index);
    selectedIndex = index;
}

void RadioGroup::SaveChanged() {
    secureSettings().setInt(preferenceKey, selectedIndex);
}

void ToggleButton::SetIsOn(bool value) {
    isOn = value;
    UpdateButtons();
}

void ToggleButton::UpdateButtons() {
    if (on) on->node().setActive(isOn);
    if (off) off->node().setActive(!isOn);
}

void ButtonShake::onStart() {
    if (shakeOnStart) every(inTimeSeconds, repeatRateSeconds, [this] { DoShake(); });
}

void ButtonShake::DoShake() {
    if (anim) anim->trigger("shake");
}

}  // namespace hm
