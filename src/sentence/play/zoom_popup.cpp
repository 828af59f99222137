/*
 * Opens and closes popups with two tweens, one on the backdrop and one on the body. Both
 * directions pass through fadeBackdrop, which first stops what was running and sets
 * ignoresPointer, the flag that isOpen reads.
 */
#include "sentence/play/zoom_popup.h"

#include "platform/motion/tween.h"
#include "platform/ui/image.h"

namespace hm::sentence {
namespace {

Tween fadeBackdrop(Node& popup, bool opening, float alpha, float duration) {
    Image& backdrop = *popup.get<Image>();
    tween::killAll(backdrop);
    tween::killAll(popup.child(0));
    popup.ignoresPointer = !opening;
    return tween::fadeTo(backdrop, alpha, duration);
}

}  // namespace

void fadeBackdropIn(Node& popup, float alpha, float duration) {
    fadeBackdrop(popup.setActive(true), true, alpha, duration);
}

void fadeBackdropOut(Node& popup, float duration, std::function<void()> then) {
    fadeBackdrop(popup, false, 0, duration)
        .onComplete([&popup] { popup.setActive(false); })
        .onComplete(std::move(then));
}

void zoomIn(Node& popup, float backdropAlpha, float duration) {
    // Only a hidden popup starts from nothing; one caught while closing grows from its present
    // size. The test must come before fadeBackdropIn, which activates the popup.
    if (!popup.isActive()) popup.child(0).scale = Vec3(0);
    fadeBackdropIn(popup, backdropAlpha, duration);
    tween::scaleTo(popup.child(0), Vec3(1), duration).ease(Ease::OutCubic);
}

void zoomOut(Node& popup, float fadeTime, float shrinkTime, std::function<void()> then) {
    fadeBackdropOut(popup, fadeTime, std::move(then));
    // Started after fadeBackdropOut, which kills the body's tweens.
    tween::scaleTo(popup.child(0), Vec3(0), shrinkTime);
}

bool isOpen(const Node& popup) {
    return popup.isActiveInTree() && !popup.ignoresPointer;
}

}  // namespace hm::sentence
