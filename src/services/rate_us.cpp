/*
 * Counts level starts and, when enough have passed, opens a rating dialog. LoadRateUsDialog counts
 * and decides; the dialog is built from the template that create() gives the pacer, and its
 * buttons act through the GiveRateUs on the dialog's root. The stored answer ends the asking.
 */
#include "services/rate_us.h"

#include "platform/services/device.h"
#include "platform/services/links.h"
#include "platform/services/settings.h"
#include "platform/services/toasts.h"
#include "platform/ui/input.h"
#include "services/analytics.h"
#include "theme/page.h"
#include "theme/popup.h"
#include "toolkit/audio/sfx_sound.h"

namespace hm {
namespace {

bool hasStore() {
    return !config().hosts.store.empty();
}

// Two stored values count as rated, though openStorePage writes only "Rated".
bool hasRated() {
    const std::string answer = settings().getString(RateUsController::kAnswerKey, "");
    return answer == "Rated" || answer == "Done";
}

void starRow(Node& row) {
    // The stars shrink and sink away from the middle: sizes 80, 94, 108, 94, 80, at x -184, -97,
    // 0, 97, 184 and y -12, 3, 8, 3, -12.
    for (int step = -2; step <= 2; ++step) {
        const int fromMiddle = std::abs(step);
        theme::at(theme::icon(row, "star", 108.f - 14 * fromMiddle, theme::kGold), anchor::kCentre,
                  {step * (102.f - 5 * fromMiddle), 8.f - 5 * step * step});
    }
}

Node& rateDialog(Node& parent) {
    auto popup = theme::popup(parent, "RateUsDialog", {.sortingOrder = theme::layer::kPrompt});
    auto& buttons = popup.root.add<GiveRateUs>();
    starRow(popup.row("Stars", 130));
    popup.paragraph("Title", "Enjoying Hallowmere?", theme::bold(42));
    popup.paragraph("Message", hasStore() ? "A kind word in the store helps others to find it."
                                          : "We hope it brings you a quiet moment in the day.");
    popup.mainButton("RateBtn", hasStore() ? "Rate us" : "Yes, I am").onClick(buttons, &GiveRateUs::RateUs);
    popup.quietButton("LaterBtn", "Not now").onClick(buttons, &GiveRateUs::CloseRateUsDialog);
    popup.close->onClick(buttons, &GiveRateUs::CloseRateUsDialog);
    popup.root.add<BackKeyCatcher>([&buttons] { buttons.CloseRateUsDialog(); });
    return popup.root;
}

}  // namespace

RateUsController& RateUsController::create() {
    auto& pacer = theme::overlayCanvas("RateUsController", theme::layer::kPrompt).add<RateUsController>();
    pacer.RateUsDialog = rateDialog;
    return pacer;
}

void RateUsController::LoadRateUsDialog() {
    if (!instance) return;
    // The counter goes from 0 to 11 in eleven calls, and the twelfth gets past this test.
    if (RateUsCounter <= RateUsInterval) {
        ++RateUsCounter;
        return;
    }
    // Leaving here keeps the counter at 11, so the next level start comes straight back to this
    // check. It returns to 0 only when a dialog opens.
    if (instance->_rateUsControllerObject || hasRated()) return;
    SFXsound::PlaySound("Pmwrongsound");
    instance->_rateUsControllerObject = instantiate(instance->RateUsDialog, instance->node());
    RateUsCounter = 0;
}

void GiveRateUs::RateUs() {
    openStorePage();
    node().destroy();
}

void GiveRateUs::openStorePage() {
    // Stored before the store opens, so the press itself counts, whatever the player does there.
    // "Not now" stores nothing, and the count starts over.
    settings().setString(RateUsController::kAnswerKey, "Rated");
    SFXsound::PlaySound("back button");
    InitAnalytics::LogAnalyticsWithoutParam("RateUsClicked");
    if (hasStore())
        links().open("market://details?id=" + device().appId());
    else
        toasts().show("Thank you!");
}

}  // namespace hm
