/*
 * Carries a scene change through one animator. A request stores the index and triggers "Close",
 * whose pose darkens the cover; the event at its end calls TransitionComplete, which loads the
 * stored index. The scene change then triggers "Open", which lightens the cover and runs on into
 * "Idle", where it is hidden.
 */
#include "services/transition_manager.h"

#include "platform/motion/ease.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "theme/page.h"

namespace hm {
namespace {

constexpr float kFade = 0.2f;

}  // namespace

TransitionManager& TransitionManager::create() {
    Node& root = theme::overlayCanvas("transation", theme::layer::kTransition);
    auto& manager = root.add<TransitionManager>();
    manager.cover_ = root.addChild("Cover").fill().setActive(false);
    manager.cover_->add<Image>(theme::kNight).blocksPointer = true;

    // A closing that interrupts an opening goes on from where that had got to.
    const auto darken = [&manager](float progress) {
        // Interrupted at alpha 0.6, the cover holds 0.6 until the eased progress passes it, and
        // only then darkens further.
        manager.showCover(std::max(manager.cover_->alpha, ease(Ease::InOutSine, progress)));
    };
    const auto lighten = [&manager](float progress) {
        manager.showCover(1 - ease(Ease::InOutSine, progress));
    };
    // Deactivating the cover is what makes isCovering() false. The alpha goes back to 0 because
    // darken takes the larger of the old alpha and its own, and would otherwise start from a stale
    // one.
    const auto clear = [&manager](float) { manager.cover_->setActive(false).alpha = 0; };
    const AnimationEvent closed{kFade, [&manager] { manager.TransitionComplete(); }};
    root.add<Animator>()
        .state("Idle", {.pose = clear})
        .state("Close", {.length = kFade, .pose = darken, .events = {closed}})
        .state("Open", {.length = kFade, .pose = lighten, .next = "Idle"})
        .onTrigger("Transition_Close", "Close")
        .onTrigger("Transition_Open", "Open");
    return manager;
}

void TransitionManager::onCreate() {
    if (keepFirstCopy(instance, *this) && !animator) animator = node().get<Animator>();
}

void TransitionManager::LoadNextScene(int index) {
    // The index is read only when the closing ends, so a later request simply overwrites it.
    levelIndex = index;
    transitionActive = true;
    CloseTransition();
    // The cover may have closed already in this frame, with the earlier index about to be loaded.
    if (animator->progress() >= 1) TransitionComplete();
}

void TransitionManager::TransitionComplete() {
    // If the load is refused no new scene will arrive to open the cover, so it is opened here over
    // the old one.
    if (!scenes().load(levelIndex)) animator->trigger("Transition_Open");
}

void TransitionManager::OpenTransition() {
    // The exchange lets one call through for each request; further calls find the flag cleared and
    // do nothing.
    if (std::exchange(transitionActive, false)) animator->trigger("Transition_Open");
}

void TransitionManager::CloseTransition() {
    cover_->ignoresPointer = false;
    animator->trigger("Transition_Close");
}

void TransitionManager::onActiveSceneChanged() {
    // Read before the trigger below, which moves the animator out of "Close".
    const bool closed = animator->isIn("Close");
    if (!closed && !showTransition) return;
    cover_->ignoresPointer = !closed;  // after a direct load there is no stray second tap to keep out
    animator->trigger("Transition_Open");
}

void TransitionManager::showCover(float opacity) {
    cover_->setActive(true).alpha = opacity;
}

void goToScene(int index) {
    if (TransitionManager::instance)
        TransitionManager::instance->LoadNextScene(index);
    else
        scenes().load(index);
}

}  // namespace hm
