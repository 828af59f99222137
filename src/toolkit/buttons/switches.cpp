/*
 * Flips a two-state button on each click and, for sound and music, stores the new state and has
 * the player apply it. The stored setting is the source of truth: onStart reads it back into the
 * button. The pictures are drawn pixel by pixel from distances to simple shapes.
 */
#include "toolkit/buttons/switches.h"

#include "platform/services/secure_settings.h"
#include "theme/palette.h"
#include "toolkit/audio/music.h"
#include "toolkit/audio/sound.h"

namespace hm {

void TButton::SetIsOn(bool value) {
    isOn = value;
    UpdateButtons();
}

void TButton::UpdateButtons() {
    if (auto* image = node().get<Image>()) image->sprite = isOn ? on : off;
}

void ButtonSoundToggle::onStart() {
    TButton::onStart();
    SetIsOn(Sound::IsEnabled());
}

void ButtonSoundToggle::OnButtonClick() {
    TButton::OnButtonClick();
    // Stored first, because UpdateSetting reads the setting back rather than taking a value.
    secureSettings().setBool(Sound::kSetting, isOn);
    if (Sound::instance) Sound::instance->UpdateSetting();
}

void ButtonMusicToggle::onStart() {
    TButton::onStart();
    SetIsOn(Music::IsEnabled());
}

void ButtonMusicToggle::OnButtonClick() {
    TButton::OnButtonClick();
    secureSettings().setBool(Music::kSetting, isOn);
    if (Music::instance) Music::instance->UpdateSetting();
}

Sprite switchPicture(bool on) {
    constexpr float kPixelsPerUnit = 2, kTrackRadius = 34, kKnobRadius = 27, kTravel = 28;
    const Color track = on ? theme::kTeal : theme::kSoftInk.toward(theme::kSand, 0.35f);
    // Softens edges over one pixel: a point on the edge gives 0.5, a quarter unit inside gives 1
    // and a quarter unit outside gives 0.
    const auto coverage = [](float inside) { return std::clamp(inside * kPixelsPerUnit + 0.5f, 0.f, 1.f); };
    const auto byte = [](float share) { return static_cast<uint8_t>(std::lround(share * 255)); };

    const glm::ivec2 pixels(kSwitchSize * kPixelsPerUnit);
    Bitmap picture(pixels.x, pixels.y);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Vec2 at = (Vec2(x, y) + 0.5f) / kPixelsPerUnit - kSwitchSize / 2.f;
            // Distance to the nearest point of a line from -28 to 28, which makes the track a bar
            // with round ends. With its radius of 34 it reaches 62 units to each side, within the
            // 64 available.
            const float fromTrack = std::hypot(at.x - std::clamp(at.x, -kTravel, kTravel), at.y);
            const float fromKnob = std::hypot(at.x - (on ? kTravel : -kTravel), at.y);
            const Color color = track.toward(kWhite, coverage(kKnobRadius - fromKnob));
            // Alpha comes from the track alone, since the smaller knob shares the centre of one of
            // its round ends and never leaves it.
            picture.at(x, y) = {byte(color.r), byte(color.g), byte(color.b),
                                byte(coverage(kTrackRadius - fromTrack))};
        }
    }
    return Sprite(std::move(picture));
}

}  // namespace hm
