/*
 * Answers the consent questions from the configuration and one stored setting. update() has to
 * succeed first: until then the status is Unknown and no form is offered. showFormIfRequired()
 * goes on to showPrivacyOptions() while the player has given no answer, and the latter can also be
 * called directly to change one. Results reach the caller through finish().
 */
#include "app/overlays/consent_overlay.h"

#include "platform/services/services.h"
#include "platform/services/settings.h"
#include "platform/ui/input.h"
#include "theme/page.h"
#include "theme/popup.h"

namespace hm::app {
namespace {

constexpr std::string_view kAnswerKey = "ConsentAnswer";
constexpr std::string_view kAllowed = "allowed", kRefused = "refused";

// Waits for the next frame, so that done never runs inside the call that asked for it, nor inside
// the click that destroys the form.
void finish(Consent::Done done, std::optional<std::string> error = {}) {
    deferToNextFrame([done = std::move(done), error = std::move(error)] { done(error); });
}

void showForm(const Consent::Done& done) {
    Node& canvas = theme::overlayCanvas("ConsentForm", theme::layer::kFullScreenAd);
    canvas.keepAcrossScenes();
    // Closing with the cross or the back key stores nothing, so a player who has not answered
    // stays at Required and is asked again.
    const auto dismiss = [&canvas, done] {
        canvas.destroy();
        finish(done);
    };
    const auto answer = [dismiss](std::string_view choice) {
        // The view may outlive this call because it points at kAllowed or kRefused.
        return [=] {
            settings().setString(kAnswerKey, choice);
            dismiss();
        };
    };

    auto popup = theme::popup(
        canvas, "Form",
        {.title = "May we show you ads?", .symbol = "campaign", .sortingOrder = theme::layer::kFullScreenAd});
    popup.paragraph("Message",
                    "Watching an ad earns hints and opens more levels. You can change your answer "
                    "in the settings.");
    popup.mainButton("ConsentAllow", "Allow ads").onClick(answer(kAllowed));
    popup.quietButton("ConsentRefuse", "No, thank you").onClick(answer(kRefused));
    popup.close->onClick(dismiss);
    canvas.add<BackKeyCatcher>(dismiss);
}

}  // namespace

void ConsentOverlay::update(const ConsentParameters&, Done done) {
    if (config().consent.failure == ConsentFailure::Update)
        return finish(std::move(done), "The consent information could not be updated");
    updated_ = true;
    finish(std::move(done));
}

void ConsentOverlay::showFormIfRequired(Done done) {
    // A configured form failure goes this way even when no form is due, so that
    // showPrivacyOptions() reports it.
    if (status() == ConsentStatus::Required || config().consent.failure == ConsentFailure::Form)
        showPrivacyOptions(std::move(done));
    else
        finish(std::move(done));
}

void ConsentOverlay::showPrivacyOptions(Done done) {
    if (config().consent.failure == ConsentFailure::Form || !privacyOptionsRequired())
        finish(std::move(done), "The consent form could not be shown");
    else
        showForm(done);
}

ConsentStatus ConsentOverlay::status() const {
    if (!updated_) return ConsentStatus::Unknown;
    if (!config().consent.required) return ConsentStatus::NotRequired;
    const std::string answer = settings().getString(kAnswerKey, "");
    if (answer == kAllowed) return ConsentStatus::Obtained;
    // Any stored text but the two known answers counts as no answer.
    return answer == kRefused ? ConsentStatus::Refused : ConsentStatus::Required;
}

bool ConsentOverlay::privacyOptionsRequired() const {
    return updated_ && config().consent.required;
}

}  // namespace hm::app
