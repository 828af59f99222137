// Darkens the screen before a scene change and lifts the darkness once the next scene has loaded. Its object
// carries an animator and an image that takes every press; its child 0 shows only while all is dark.
#pragma once

#include <string>

#include "toolkit/timers/timer.h"

namespace hm {

class ScreenFader : public Behaviour {
public:
    static inline Ref<ScreenFader>& instance = processState<Ref<ScreenFader>>();
    static constexpr float DURATION = 0.37f;

    void FadeOut(Timer::Task onComplete = nullptr);
    void FadeIn(Timer::Task onComplete = nullptr);
    void GotoScene(std::string sceneName);

    void onCreate() override { instance = this; }
    void onSceneLoaded() override;
};

// A fader on a canvas of its own that outlives scene changes; the one there is, if there is one already.
ScreenFader& screenFader();

}  // namespace hm
