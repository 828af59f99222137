// What every screen of the sentence builder carries: the writer of its first settings, its music, and its
// way of playing an effect.
#pragma once

#include "sentence/rules/stored.h"
#include "services/background_music.h"

namespace hm::sentence {

class SettingsDefaultsHandler : public Behaviour {
public:
    static constexpr std::string_view SOUNDS = key::kSounds;
    static constexpr std::string_view MUSIC = key::kMusic;

    void onCreate() override { writeDefaults(); }
};

// On the object "MainBGSound". The track plays on from screen to screen, muted while "Music" is off.
class MainBackgroundSound : public GameMusic {
public:
    static inline Ref<MainBackgroundSound>& Instance = processState<Ref<MainBackgroundSound>>();

    MainBackgroundSound() : GameMusic("Music/Sentence", std::string(SettingsDefaultsHandler::MUSIC)) {}

    void onCreate() override { Instance = this; }
};

constexpr std::string_view kPanelSound = "home back setting";

// Heard only while both this game's sounds and the app's are on.
void playSound(std::string_view clip);

}  // namespace hm::sentence
