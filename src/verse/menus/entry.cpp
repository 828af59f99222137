/*
 * Leads into the verse game's board or its category list. Each way to the board first stores the
 * mode and level in the shared handoff values, then runs the loader, which gets no arguments and
 * so depends on that order. The board opens only if the loader reports success.
 */
#include "verse/menus/entry.h"

#include "platform/services/settings.h"
#include "platform/services/toasts.h"
#include "services/analytics.h"
#include "services/transition_manager.h"
#include "verse/handoff.h"
#include "verse/rules/level.h"
#include "verse/rules/progress.h"

namespace hm::verse {
namespace {

bool openBoardIf(bool loaded) {
    if (loaded)
        goToScene(scene_index::kVerseBoard);
    else
        toasts().show("This level could not be opened");
    return loaded;
}

void enterCategories() {
    constexpr const char* kPlayedBefore = "DirectGamePlay";
    Gamemode = kCategoryMode;
    // On a first launch the list is the fallback: it opens only if level 1 of category 1 fails to
    // load.
    if (settings().has(kPlayedBefore) || !openCategoryLevel(1, 1)) goToScene(scene_index::kVerseCategories);
    InitAnalytics::LogAnalyticsWithoutParam("Play Button Tapped");
    // Written last, since the test above must still find it absent, and written even when the
    // first level failed to load.
    if (!settings().has(kPlayedBefore)) settings().setString(kPlayedBefore, "Done");
}

}  // namespace

bool enterVerseGame(std::string_view mode) {
    // Category mode counts as opened in either case, as the list is its fallback; path mode
    // depends on its record, and any other name gives false.
    if (mode == kCategoryMode)
        enterCategories();
    else if (mode != kRandomMode || !openPathLevel(progress::pathLevel()))
        return false;
    if (TransitionManager::instance) TransitionManager::instance->showTransition = true;
    return true;
}

bool openCategoryLevel(int category, int level) {
    Gamemode = kCategoryMode;
    Selected_Cat = category;
    Selected_Level = level;
    totalLevel = progress::levelCount(category);
    return openBoardIf(TessaryXmlLoader::parseXmlFile());
}

bool openPathLevel(int level) {
    Gamemode = kRandomMode;
    CurrentPAthLevel = level;
    progress::loadPath();
    return openBoardIf(TessaryXmlLoader::parseXmlFilePath());
}

}  // namespace hm::verse
