/*
 * Queues messages and shows them one at a time in the object's children. ShowMessage and the end
 * of each hiding both call showOldestFresh, which starts the next message once isShowing is clear.
 * A message then runs through show, its duration, hide and a pause for the fade, so the timers and
 * that flag drive the whole cycle.
 */
#include "toolkit/widgets/toast.h"

#include "platform/motion/animator.h"
#include "platform/scene/clock.h"
#include "theme/type.h"
#include "toolkit/extensions/label_extension.h"
#include "toolkit/timers/timer.h"
#include "toolkit/utils/object_trees.h"

namespace hm {
namespace {

constexpr double kLongestWait = 2;
// Longer than the 0.4 seconds of the "Out" state in addToast, so the parts are switched off only
// after the fade has ended.
constexpr double kHidingSeconds = 0.75;
constexpr float kBackgroundPadding = 30;

}  // namespace

void Toast::ShowMessage(std::string msg, float duration) {
    queue.push({std::move(msg), duration, frameClock().time});
    showOldestFresh();
}

void Toast::showOldestFresh() {
    // show() sets isShowing, but the pop still runs before the condition is tested again, so the
    // message on screen leaves the queue as well. One requested at 10.0 is still shown at 12.0 and
    // is dropped unseen at 12.1.
    for (; !queue.empty() && !isShowing; queue.pop())
        if (queue.front().requestTime >= frameClock().time - kLongestWait) show(queue.front());
}

void Toast::show(const AToast& toast) {
    setPartsActive(true);
    CExtension::SetText(messageTransform, toast.msg);
    Timer::Schedule(*this, 0, [this] { fitBackground(); });
    setShown(true);
    after(toast.duration, [this] { hide(); });
    isShowing = true;
}

void Toast::fitBackground() {
    const Text* label = messageTransform ? messageTransform->get<Text>() : nullptr;
    if (label && backgroundTransform)
        backgroundTransform->sizeDelta.x = label->preferredWidth() + kBackgroundPadding;
}

void Toast::hide() {
    setShown(false);
    after(kHidingSeconds, [this] {
        setPartsActive(false);
        // Must be cleared before the call below, whose loop does nothing while a message counts as
        // showing.
        isShowing = false;
        showOldestFresh();
    });
}

void Toast::setShown(bool shown) {
    if (auto* animator = node().get<Animator>()) animator->set("show", shown);
}

void Toast::setPartsActive(bool active) {
    for (Node* part : CUtils::GetChildren(node())) part->setActive(active);
}

Toast& addToast(Node& canvas) {
    constexpr Vec2 kLargest{620, 76};
    constexpr float kRoundEnds = 20;  // the pill reaches this far beyond the background on each side
    Node& root = canvas.addChild("Toast").place(anchor::kBottom, {0, theme::kBannerHeight + 78}, kLargest);
    root.sortingOrder = theme::layer::kNote;
    root.ignoresPointer = true;

    // The background and the message both start inactive, so nothing is seen before the first
    // message; setPartsActive turns them on together.
    Node& background = root.addChild("Background").place(anchor::kCentre, {0, 0}, kLargest).setActive(false);
    background.maxSize = kLargest;
    Image& pill =
        background.addChild("Pill").fill(Insets::sides(-kRoundEnds)).add<Image>(theme::kInk, kRound);
    pill.shadow = theme::kShadow;
    pill.borderWidth = 2;
    pill.borderColor = theme::kPaper.withAlpha(0.3f);
    Text& message = theme::label(root, "Message", "", theme::bold(28, theme::kPaper));
    message.node().setActive(false);

    root.add<Animator>()
        .state("Idle")
        .state("In", {.length = 0.2f, .pose = [&root](float t) { root.alpha = t; }})
        .state("Out", {.length = 0.4f, .pose = [&root](float t) { root.alpha = 1 - t; }, .next = "Idle"})
        .onValue("show", true, "In")
        .onValue("show", false, "Out", "In");

    Toast& toast = root.add<Toast>();
    toast.backgroundTransform = background;
    toast.messageTransform = message.node();
    return toast;
}

}  // namespace hm
