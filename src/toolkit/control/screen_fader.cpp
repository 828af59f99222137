/*
 * Runs a scene change in three stages: FadeOut darkens the screen, its timer loads the scene, and
 * onSceneLoaded starts FadeIn. The animator's state carries the progress across the load, so the
 * fader must outlive the old scene.
 */
#include "toolkit/control/screen_fader.h"

#include "platform/motion/animator.h"
#include "theme/page.h"
#include "toolkit/utils/scene_loading.h"

namespace hm {
namespace {

constexpr char kFadedOut[] = "ScreenFader_Out";
constexpr char kFadedIn[] = "ScreenFader_In";

}  // namespace

void ScreenFader::FadeOut(Timer::Task onComplete) {
    node().get<Animator>()->trigger("fade_out");
    node().get<Image>()->setEnabled(true);
    Timer::Schedule(*this, DURATION, [this, onComplete] {
        node().child(0).setActive(true);
        if (onComplete) onComplete();
    });
}

void ScreenFader::FadeIn(Timer::Task onComplete) {
    node().get<Animator>()->trigger("fade_in");
    node().child(0).setActive(false);
    Timer::Schedule(*this, DURATION, [this, onComplete] {
        node().get<Image>()->setEnabled(false);
        if (onComplete) onComplete();
    });
}

void ScreenFader::GotoScene(std::string sceneName) {
    // Loads without a fader, as the screen is already dark by then.
    FadeOut([sceneName] { CUtils::LoadScene(sceneName, false); });
}

void ScreenFader::onSceneLoaded() {
    // Scenes also load without a fade; then the animator is not in the dark state and there is
    // nothing to lift.
    if (node().get<Animator>()->isIn(kFadedOut)) FadeIn();
}

ScreenFader& screenFader() {
    if (ScreenFader::instance) return *ScreenFader::instance;
    Node& root = theme::overlayCanvas("ScreenFader", theme::layer::kTransition);
    root.keepAcrossScenes();
    // Must stay the first child, since the fades switch it as child 0.
    theme::label(root, "Loading", "Loading…", theme::bold(34, theme::kPaper)).node().setActive(false);

    Image& shade = root.add<Image>(theme::kNight.withAlpha(0));
    shade.blocksPointer = true;
    // The image takes presses even when fully clear, so it is enabled only from FadeOut until
    // FadeIn has finished.
    shade.setEnabled(false);

    // Lifting never raises the alpha: if darkening stopped at 0.6, the shade holds 0.6 until t
    // passes 0.4 and then clears.
    root.add<Animator>()
        .state(kFadedIn)
        .state(kFadedOut, {.length = ScreenFader::DURATION, .pose = [&shade](float t) { shade.color.a = t; }})
        .state("Lifting", {.length = ScreenFader::DURATION,
                           .pose = [&shade](float t) { shade.color.a = std::min(shade.color.a, 1 - t); },
                           .next = kFadedIn})
        .onTrigger("fade_out", kFadedOut)
        .onTrigger("fade_in", "Lifting");
    return root.add<ScreenFader>();
}

}  // namespace hm
