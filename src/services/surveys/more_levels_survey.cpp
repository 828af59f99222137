/*
 * Asks a yes-or-no question in a popup over the category screen, and thanks the player for a yes.
 * SetFeedBackForm opens the question, or the thanks if an answer is already stored. The screen is
 * switched off when a popup opens and on again in ClosePopUp, so popups have to be closed through
 * that method.
 */
#include "services/surveys/more_levels_survey.h"

#include "platform/services/settings.h"
#include "platform/ui/input.h"
#include "services/surveys/survey_form.h"
#include "theme/popup.h"

namespace hm {
namespace {

constexpr const char* kAnsweredKey = "MoreLevelFeedback";

}  // namespace

void Feedback_MoreLevel::SetFeedBackForm() {
    if (settings().has(kAnsweredKey))
        showThanks();
    else
        FeedBack_PopUp = open(&Feedback_MoreLevel::FeedbackPopUp);
}

void Feedback_MoreLevel::YesFeedback() {
    answer("yes");
    // This has to follow answer(), whose ClosePopUp would otherwise destroy the thanks popup as
    // well.
    showThanks();
}

void Feedback_MoreLevel::NoFeedback() {
    answer("no");
}

void Feedback_MoreLevel::ClosePopUp() {
    // Either popup may be the open one, or neither, so each is tested before it is destroyed.
    for (Node* popup : {FeedBack_PopUp.get(), FeedBackThankYou_PopUp.get()})
        if (popup) popup->destroy();
    enableCategoryScreen(true, {"MoreLevelBtn"});
    retireIfAnswered();
}

void Feedback_MoreLevel::answer(std::string field) {
    postAnswer("/moreapps-survey/app-survey.php", "Cobrenna", std::move(field));
    // Stored whatever becomes of the post, so an answer that fails to arrive is not asked for
    // again.
    settings().setString(kAnsweredKey, "Done");
    ClosePopUp();
}

void Feedback_MoreLevel::showThanks() {
    FeedBackThankYou_PopUp = open(&Feedback_MoreLevel::FeedbackThankUPopUp);
    retireIfAnswered();
}

Node& Feedback_MoreLevel::open(Node& (Feedback_MoreLevel::*popup)(Node&)) {
    enableCategoryScreen(false, {"MoreLevelBtn"});
    // Binding `this` to the member function leaves a callable that needs only the parent node,
    // which is the form instantiate takes.
    return instantiate(std::bind_front(popup, this), *FeedbackPopUpParent);
}

void Feedback_MoreLevel::retireIfAnswered() {
    // Tests for the value that answer() stores, so closing the question unanswered leaves the
    // button's picture in place.
    if (settings().getString(kAnsweredKey, "") == "Done") node().get<Image>()->setEnabled(false);
}

Node& Feedback_MoreLevel::FeedbackPopUp(Node& parent) {
    auto popup = theme::popup(parent, "FeedBack_PopUp",
                              {.title = "Would you like more levels?", .symbol = "library_add"});
    popup.mainButton("YesBtn", "Yes, please").onClick(*this, &Feedback_MoreLevel::YesFeedback);
    popup.quietButton("NoBtn", "No, thank you").onClick(*this, &Feedback_MoreLevel::NoFeedback);
    popup.close->onClick(*this, &Feedback_MoreLevel::ClosePopUp);
    popup.root.add<BackKeyCatcher>([this] { ClosePopUp(); });
    return popup.root;
}

Node& Feedback_MoreLevel::FeedbackThankUPopUp(Node& parent) {
    auto popup = theme::popup(parent, "FeedBackThankYou_PopUp",
                              {.title = "Thank you", .symbol = "favorite", .accent = theme::kRose});
    popup.paragraph("Message", "Your answer helps us choose what to make next.");
    popup.mainButton("OKButton", "OK").onClick(*this, &Feedback_MoreLevel::ClosePopUp);
    popup.close->onClick(*this, &Feedback_MoreLevel::ClosePopUp);
    popup.root.add<BackKeyCatcher>([this] { ClosePopUp(); });
    return popup.root;
}

}  // namespace hm
