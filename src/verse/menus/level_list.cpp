/*
 * Fills the level list of the chosen category and answers taps on its buttons. The start picks the
 * grid to scroll, then names and marks one button for each level. A tap reads the level back from
 * that name, so the naming has to come first.
 */
#include "verse/menus/level_list.h"

#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/services/toasts.h"
#include "theme/level_grid.h"
#include "toolkit/audio/sfx_sound.h"
#include "verse/handoff.h"
#include "verse/menus/entry.h"
#include "verse/rules/progress.h"

namespace hm::verse {

void subCatScript::onStart() {
    constexpr int kLongestAtFullSize = 11, kLongTitleSize = 22;
    const int category = chosenCategory();
    Level_text->text = titleOf(category);
    // "Forgiveness", with 11 characters, keeps the full size; "Encouragement", with 13, is set at
    // 22.
    if (characterCount(Level_text->text) > kLongestAtFullSize) Level_text->style.size = kLongTitleSize;

    totalLevel = progress::levelCount(category);
    // Only a grid with exactly as many children as the category has levels is shown; if neither
    // matches, the scroll view keeps the content it had.
    for (Node* grid : {ScrollRect20, ScrollRect100})
        if (grid->setActive(grid->childCount() == totalLevel).isActive()) ScrollVeiw->content = grid;

    using enum theme::LevelState;
    const int done = progress::completedLevels(category);
    for (int level = 1; level <= totalLevel; ++level) {
        Node& button = ScrollVeiw->content->child(level - 1);
        button.name = fmt::format("Level_{}", level);
        // With 4 levels completed, 1 to 4 are done, 5 is open and the rest are locked.
        theme::showLevelState(button, level <= done ? Done : level == done + 1 ? Open : Locked);
    }
}

void LevelSelection::onClick() {
    // An active child 1 is taken to mean locked, so the tap ends in a toast and no level is
    // loaded.
    if (node().child(1).isActive()) {
        ShowToast("Unlock the previous level to play this level");
        SFXsound::PlaySound("Pmwrongsound");
    } else if (openCategoryLevel(chosenCategory(), numberInName(node().name).value())) {
        SFXsound::PlaySound("back button");
    }
}

void LevelSelection::ShowToast(std::string_view message) {
    log::info("ShowToast : {}", message);
    toasts().show(message);
}

}  // namespace hm::verse
