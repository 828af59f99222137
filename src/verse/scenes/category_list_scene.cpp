/*
 * Builds the category screen as a scrolling grid of picture cards, one for each category. The
 * footer follows the cards: the survey button, if there is a survey host, and then the pair for
 * other games. The back button and the saver of the scroll position are connected last, once the
 * grid is filled.
 */
#include "promo/panels.h"
#include "services/surveys/more_levels_survey.h"
#include "services/surveys/newsletter.h"
#include "services/surveys/survey_form.h"
#include "theme/page.h"
#include "theme/picture_card.h"
#include "verse/handoff.h"
#include "verse/menus/category_list.h"
#include "verse/menus/scroll_position.h"
#include "verse/scenes/scenes.h"

namespace hm::verse {
namespace {

void addSurveyButtons(const theme::Page& page, theme::Grid& grid) {
    Button& signUp = page.headerButton("EmailRegistration", "mail");
    // The component sits on the button's own node and is given the page's root, as the form
    // belongs to the whole page.
    signUp.onClick(signUp.node().add<EmailRegistration>(page.root),
                   &EmailRegistration::ShowEmailRegistrationForm);

    Button& more =
        theme::quietButton(grid.footer("MoreLevels", theme::kRoundButton), "MoreLevelBtn", "More levels?");
    more.node().get<Image>()->color = theme::kTeal;
    more.node().getBelow<Text>()->color = theme::kPaper;
    more.onClick(more.node().add<Feedback_MoreLevel>(page.root), &Feedback_MoreLevel::SetFeedBackForm);
}

}  // namespace

void buildCategoryList(Scene& scene) {
    const auto page =
        theme::page(scene, {.title = "Categories", .background = "Menus/night", .backName = "BackTOHome"});
    theme::Grid grid(theme::scrollView(page.body), "Content_Cat", theme::kPictureCards);
    // Counts from 1, because the same number names the node, finds the title and picks the
    // picture.
    for (int category = 1; category <= kCategoryCount; ++category)
        theme::pictureCard(grid, fmt::format("Cat_{}", category), titleOf(category),
                           fmt::format("Categories/Cat_{}", category));
    if (hasSurveyHost()) addSurveyButtons(page, grid);
    addMoreGamesPair(grid);

    page.root.add<scrollPosSaver>(grid.view);
    page.back->onClick(page.root.add<Cat_Selector>(grid.content), &Cat_Selector::BackToHome);
}

}  // namespace hm::verse
