/*
 * Builds the names and values of the board's analytics events and passes them to InitAnalytics.
 * The play mode decides between two forms: the category form carries the part, the title and the
 * level, the path form just the path level.
 */
#include "verse/play/board_events.h"

#include <fmt/format.h>

#include "services/analytics.h"
#include "verse/handoff.h"
#include "verse/rules/progress.h"

namespace hm::verse::events {
namespace {

// Each name comes in four variants, for ten categories each.
void logCategory(std::string_view event, std::string_view eventEnd = "", std::string_view valueEnd = "") {
    // Categories count from 1, so 10 falls in Part1 and 11 in Part2. The event's end follows the
    // part, as in "Level Hint used Part2 with word".
    const int category = chosenCategory();
    InitAnalytics::LogAnalytics(fmt::format("{} Part{}{}", event, (category - 1) / 10 + 1, eventEnd),
                                titleOf(category), fmt::format("Level No: {}{}", Selected_Level, valueEnd));
}

void logPath(std::string_view event, std::string_view parameter = "Level No") {
    InitAnalytics::LogAnalytics(event, parameter, std::to_string(CurrentPAthLevel));
}

// True only until the level is stored, so an event that asks this must be logged before
// completeLevel. With 6 levels completed, level 7 is new and level 6 is a replay.
bool isNewLevel() {
    return progress::completedLevels(chosenCategory()) < Selected_Level;
}

}  // namespace

void LevelOpenFlurry() {
    if (inPathMode()) return logPath("Path Level opened");
    logCategory("Level opened");
    if (isNewLevel()) Unique_LevelOpenFlurry();
}

void Unique_LevelOpenFlurry() {
    logCategory("Unique Level opened");
}

void levelCompleted() {
    if (inPathMode()) return logPath("Path Level Completed");
    logCategory("Level completed");
    if (isNewLevel()) logCategory("Unique Level completed");
}

void hintUsed(int word) {
    if (inPathMode()) return logPath("Path Level Hint used ");
    logCategory("Level Hint used");
    logCategory("Level Hint used", " with word", fmt::format(" Word: {}", word));
}

void shuffled() {
    if (inPathMode()) return logPath("Path Level shuffle button used ");
    logCategory("Level shuffle button used");
}

// Going back from a path level logs nothing.
void wentBack() {
    if (inCategoryMode()) logCategory("Back button pressed");
}

void logWithMode(std::string_view event) {
    if (inCategoryMode()) return logCategory(event);
    logPath(fmt::format("{} From Path", event), "Level No: ");
}

}  // namespace hm::verse::events
