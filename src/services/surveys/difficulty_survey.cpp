/*
 * Builds the popup with three answers and handles its buttons. They share one handler, which tells
 * them apart by the name of the pressed node. Answering, the close button and the back key all end
 * in CloseFeedbackPopUp.
 */
#include "services/surveys/difficulty_survey.h"

#include "platform/core/strings.h"
#include "platform/services/settings.h"
#include "platform/ui/input.h"
#include "services/surveys/survey_form.h"
#include "theme/popup.h"

namespace hm {

void FeedBackscript::FeedbackDone() {
    const Node* pressed = pointerEvents().selected();
    // The flag is raised by the first press, so a quick second tap cannot post another answer.
    if (std::exchange(feedbackBool, true) || !pressed) return;
    const std::string& answer = pressed->name;
    // The names are compared exactly as difficultySurvey gives them, but posted in lower case:
    // "Perfect" goes out as "perfect".
    if (answer == "easy" || answer == "tough" || answer == "Perfect")
        postAnswer("/moreapps-survey/pellmarchssurvey.php", "Wendlestave", toLower(answer));
    else if (answer != "Close")
        return;
    CloseFeedbackPopUp();
}

void FeedBackscript::CloseFeedbackPopUp() {
    // Stored on closing without an answer too, and before closed_ takes the popup away.
    settings().setString("FeedbackPlayerPref", "done");
    closed_();
}

Node& difficultySurvey(Node& canvas, std::function<void()> closed) {
    auto popup = theme::popup(canvas, "FeedBack_PopUp", {.title = "How are the puzzles?", .symbol = "tune"});
    auto& survey = popup.root.add<FeedBackscript>(std::move(closed));
    popup.paragraph("Message", "We ask only once.");
    popup.quietButton("easy", "Too easy", 28).onClick(survey, &FeedBackscript::FeedbackDone);
    popup.quietButton("Perfect", "Just right").onClick(survey, &FeedBackscript::FeedbackDone);
    popup.quietButton("tough", "Too hard").onClick(survey, &FeedBackscript::FeedbackDone);
    popup.close->onClick(survey, &FeedBackscript::CloseFeedbackPopUp);
    popup.root.add<BackKeyCatcher>([&survey] { survey.CloseFeedbackPopUp(); });
    return popup.root;
}

}  // namespace hm
