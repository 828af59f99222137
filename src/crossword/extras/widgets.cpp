/*
 * Fades pictures, plays praise, slides a social panel and draws a progress bar, each widget
 * working on its own. The panel's show and hide share one slide, which cancels the tween before
 * it. The bar remembers the targets it has reached, so its stars stay when progress falls.
 */
#include "crossword/extras/widgets.h"

#include <algorithm>

#include "platform/core/random.h"

namespace hm::crossword {
namespace {

constexpr float kFadedAlpha = 0.5f, kFadeSeconds = 0.5f;
constexpr float kSlideSeconds = 0.3f, kBannerDelay = 0.35f;

}  // namespace

void AlphaObject::DoAlphaZero() {
    for (Image* image : AllalphaObject)
        if (image) tween::fadeTo(*image, kFadedAlpha, kFadeSeconds);
}

void Compliment::Show(int index) {
    if (!IsAvailable2Show() || index < 0 || index >= std::ssize(sprites)) return;
    sRenderer->sprite = sprites[index];
    anim->trigger("show");
}

void Compliment::ShowRandom() {
    Show(rng().below(static_cast<int>(sprites.size())));
}

void SocialRegion::slideTo(const Node& place) {
    tween::killAll(panel);
    tween::moveTo(*panel, place.position(), kSlideSeconds);
}

void SocialRegion::ShowPanel() {
    overlay->setActive(true);
    panel->setActive(true).setPosition(panelOut->position());
    slideTo(*panelIn);
    isShowing = true;
}

void SocialRegion::HidePanel() {
    overlay->setActive(false);
    slideTo(*panelOut);
    isShowing = false;
}

Routine SocialRegion::askFriend() {
    co_await endOfFrame();
    HidePanel();
    // The wait, 0.35 s, outlasts the 0.3 s slide, so the panel is out of the way when the banner
    // appears.
    co_await seconds(kBannerDelay);
    bottomBanner->setActive(true);
    co_await endOfFrame();
    bottomBanner->setActive(false);
}

void CProgress::onStart() {
    // The full width has to be read before SetCurrent(0) can shrink the node, as later widths are
    // fractions of it.
    maxWidth = node().size().x;
    reachTargets.assign(targetsPercent.size(), false);
    SetCurrent(0);
}

void CProgress::SetCurrent(float value) {
    current = value;
    UpdateUI();
}

void CProgress::UpdateUI() {
    if (maxProgress == 0) return;
    const float ratio = std::clamp(current / maxProgress, 0.f, 1.f);
    node().setSize({maxWidth * ratio, node().size().y});
    for (int target = 0; target < std::ssize(reachTargets); ++target) {
        // With a maximum of 10 and a target at 0.5, a value of 5 reaches it; going back to 3
        // narrows the bar but leaves the target marked.
        if (reachTargets[target] || targetsPercent[target] > ratio) continue;
        OnReachTarget(target);
        reachTargets[target] = true;
    }
}

void CProgress::OnReachTarget(int target) {
    if (target >= 0 && target < std::ssize(stars) && stars[target]) stars[target]->setActive(true);
}

int CProgress::GetReachedTarget() const {
    return static_cast<int>(std::ranges::count(reachTargets, true));
}

}  // namespace hm::crossword
