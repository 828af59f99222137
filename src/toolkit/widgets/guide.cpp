/*
 * Completion is stored per kind, not per guide, so finishing one stops all of that kind from
 * showing again. The controller's static calls gather the matching guides afresh each time and
 * pass the call on to each.
 */
#include "toolkit/widgets/guide.h"

#include <fmt/format.h>

#include "platform/scene/world.h"
#include "platform/services/secure_settings.h"

namespace hm {
namespace {

std::string doneKey(Guide::Type type) {
    // Indexed by the enum's value, so the names must keep the order of Guide::Type, and a new kind
    // needs an entry here.
    constexpr std::string_view kNames[] = {"SwitchBalls", "TipSkipBall", "TipSwitchBalls"};
    return fmt::format("is_guide_{}_done", kNames[static_cast<int>(type)]);
}

std::vector<Guide*> guidesOf(Guide::Type type) {
    std::vector<Guide*> guides;
    // Guides on inactive nodes are not found.
    for (const Node* node : world().activeNodes())
        for (Guide* guide : node->getAll<Guide>())
            if (guide->type == type) guides.push_back(guide);
    return guides;
}

}  // namespace

bool Guide::IsDone() const {
    return secureSettings().getBool(doneKey(type), false);
}

void Guide::Show() {
    if (!content || IsDone()) return;
    content->setActive(true);
    // Drops a hide still pending from an earlier Show, which would otherwise cut the new showing
    // short.
    cancelCalls();
    if (autoHideAfterTime >= 0) after(autoHideAfterTime, [this] { hide(); });
}

void Guide::Done() {
    secureSettings().setBool(doneKey(type), true);
    hide();
}

void Guide::hide() {
    if (content) content->setActive(false);
}

void GuideController::Show(Guide::Type type) {
    std::ranges::for_each(guidesOf(type), &Guide::Show);
}

bool GuideController::IsShowing(Guide::Type type) {
    return std::ranges::any_of(guidesOf(type), &Guide::IsShowing);
}

void GuideController::Done(Guide::Type type) {
    std::ranges::for_each(guidesOf(type), &Guide::Done);
}

}  // namespace hm
