/*
 * Sends survey answers as small posts and switches the buttons that lie under a form. Both jobs
 * tolerate gaps: with no survey host nothing is posted, and a node that is missing or has no
 * Button is passed over.
 */
#include "services/surveys/survey_form.h"

#include "platform/scene/world.h"
#include "platform/services/config.h"
#include "platform/services/http.h"
#include "platform/ui/button.h"

namespace hm {

bool hasSurveyHost() {
    return !config().hosts.survey.empty();
}

void postAnswer(std::string_view path, std::string appName, std::string answer) {
    if (!hasSurveyHost()) return;
    // The answer is the name of the field and "1" its value, so "yes" goes out as yes=1 beside
    // app_name.
    http().sendAndForget({addressOn(config().hosts.survey, path), {{"app_name", appName}, {answer, "1"}}});
}

void enableCategoryScreen(bool enabled, std::initializer_list<std::string_view> others) {
    constexpr int kCategoriesInView = 8;
    const auto enable = [enabled](const Node* node) {
        if (Button* button = node ? node->get<Button>() : nullptr) button->setEnabled(enabled);
    };
    if (const Node* categories = world().find("Content_Cat"))
        for (int i = 0; i < std::min(categories->childCount(), kCategoriesInView); ++i)
            enable(&categories->child(i));
    enable(world().find("BackTOHome"));
    for (std::string_view name : others) enable(world().find(name));
}

}  // namespace hm
