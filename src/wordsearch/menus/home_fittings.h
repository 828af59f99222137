// The home screen's small behaviours: its long-lived keeper, its camera, and a switch for trying animations.
#pragma once

#include "platform/motion/animator.h"
#include "platform/render/sprite.h"
#include "platform/scene/world.h"

namespace hm::wordsearch {

// The first copy outlives scene changes. The track itself is played by the GameMusic of each of the word
// search's scenes, which follows the stored choice, so that it never plays on over another game's.
class MainBackgroundSound : public Behaviour {
public:
    static inline Ref<MainBackgroundSound>& Instance = processState<Ref<MainBackgroundSound>>();

    // From the level grid to the title view, and from there to the exit popup.
    void backFromLevelScreen();

    void onStart() override { keepFirstCopy(Instance, *this); }
};

// Sizes the main camera so that `mySprite` fills the screen's height or its width.
class CameraScript : public Behaviour {
public:
    explicit CameraScript(Sprite sprite) : mySprite(std::move(sprite)) {}

    Sprite mySprite;  // a pixel of it is a canvas unit

    // Before the canvases fit themselves to the camera, or the first frame would be drawn too small.
    void onAttach() override;
};

// For trying animations out; no screen of the game has one.
class removeElement : public Behaviour {
public:
    // Switches on the next animator. After the last, it switches the first three off and starts again.
    void buttonClick();

    std::vector<Ref<Animator>> animators;

    void onStart() override;

private:
    size_t next_ = 0;
};

}  // namespace hm::wordsearch
