/*
 * Drives the panel through its cycle: open drops it in, onArrived lets the subclass start the
 * blocks, close slides it out, and onLeft lets the subclass put it away with hide. onStart must
 * run first, because it records the parked position that hide and close rely on. That position and
 * the block counter belong to the subclass and are reached through parkedAt and nextBlock.
 */
#include "sentence/menus/home/sliding_panel.h"

#include "sentence/play/fixtures.h"
#include "sentence/play/zoom_popup.h"

namespace hm::sentence {
namespace {

constexpr std::string_view kSlideSound = "quest and daily reward sound";
constexpr float kPanelDimming = 0.5f;
constexpr float kDropTime = 0.3f, kBounceTime = 0.05f, kLeaveTime = 0.6f, kPanelFadeOutTime = 0.7f;
constexpr float kPopInterval = 0.03f;
constexpr Vec2 kOvershoot{0, -100}, kRebound{0, 50};

}  // namespace

SlidingPanel::SlidingPanel(Node& backdrop, Node& panel, RewardBlocks blocks, float blockScale, float popTime)
    : backdrop_(backdrop),
      panel_(panel),
      blocks_(std::move(blocks)),
      blockScale_(blockScale),
      popTime_(popTime) {
    for (const auto& block : blocks_) block->node().restAt(blockScale);
}

void SlidingPanel::onStart() {
    parkedAt() = panel_->anchoredPosition;
    hide();
}

void SlidingPanel::open() {
    if (isOpen(*backdrop_)) return;
    hide();
    fadeBackdropIn(*backdrop_, kPanelDimming, kDropTime);
    // Arrival is reported at the overshoot, 0.3 seconds in, so the blocks start to pop during the
    // last 0.1 seconds of bounce.
    tween::sequence(panel_)
        .append(tween::moveAnchoredTo(*panel_, kOvershoot, kDropTime))
        .appendCall([this] { onArrived(); })
        .append(tween::moveAnchoredTo(*panel_, kRebound, kBounceTime))
        .append(tween::moveAnchoredTo(*panel_, {0, 0}, kBounceTime));
    playSound(kSlideSound);
}

void SlidingPanel::popBlocksIn() {
    panelOpened = true;
    run(RewardsBlockPopup());
}

Routine SlidingPanel::RewardsBlockPopup() {
    while (nextBlock() < std::ssize(blocks_)) {
        co_await seconds(kPopInterval);
        // The counter moves on at once, without waiting for the growth, so with a popTime of 0.2
        // several blocks grow together.
        tween::scaleTo(blocks_[nextBlock()++]->node(), Vec3(blockScale_), popTime_).ease(Ease::OutBack);
    }
}

void SlidingPanel::close() {
    playSound(kSlideSound);
    panelOpened = false;
    showBalances();
    onClosing();
    fadeBackdropOut(*backdrop_, kPanelFadeOutTime);
    // Stops a drop still under way, which would pull against the slide out.
    tween::killAll(panel_);
    // The mirrored position lies below: a panel parked at (0, 1500) leaves to (0, -1500).
    tween::moveAnchoredTo(*panel_, -parkedAt(), kLeaveTime).onComplete([this] { onLeft(); });
}

void SlidingPanel::RewardsBlockPopDown() {
    // The routine stops first, or it would go on growing blocks from the reset counter.
    stopRoutines();
    nextBlock() = 0;
    for (const auto& block : blocks_) {
        tween::killAll(block->node());
        block->node().scale = Vec3(0);
    }
}

void SlidingPanel::hide() {
    RewardsBlockPopDown();
    tween::killAll(panel_);
    panel_->anchoredPosition = parkedAt();
    backdrop_->setActive(false);
}

bool SlidingPanel::OnBackPressed() {
    if (!isOpen(*backdrop_)) return false;
    close();
    return true;
}

}  // namespace hm::sentence
