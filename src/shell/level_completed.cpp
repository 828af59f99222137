/*
 * Reads each game's progress and writes it as a count and a bar. The numbers are taken when the
 * object is created, and again only if SetCompletedLevels is called. Every Display needs its label
 * and bar bound by then, as show uses both unchecked.
 */
#include "shell/level_completed.h"

#include "crossword/rules/constants.h"
#include "crossword/rules/prefs.h"
#include "platform/core/log.h"
#include "sentence/rules/progress.h"
#include "verse/handoff.h"
#include "verse/rules/progress.h"
#include "wordsearch/rules/progress.h"

namespace hm {
namespace {

// Any progress at all shows as a dot.
constexpr float kLeastShown = 0.06f;

}  // namespace

void LevelCompleted::Display::show(int done, int total) const {
    // The total must not be negative, or clamp's bounds would be reversed.
    done = std::clamp(done, 0, total);
    label->text = fmt::format("{}/{}", done, total);
    // 1 of 100 shows as 0.06, 3 of 4 as 0.75. Testing for 0 keeps an untouched game's bar empty
    // and also avoids dividing by a total of 0.
    bar->fillAmount = done == 0 ? 0 : std::max(static_cast<float>(done) / total, kLeastShown);
}

void LevelCompleted::onCreate() {
    Instance = this;
    SetCompletedLevels();
}

void LevelCompleted::SetCompletedLevels() {
    Cat_Completed.show(verse::progress::finishedCategories(), verse::kCategoryCount);
    // The level being played is not finished yet, so level 1 counts as 0 done.
    Path_Completed.show(verse::progress::pathLevel() - 1, verse::TotalPathLevels);
    Crossword_Completed.show(crossword::Prefs::UnlockedLevel(), crossword::Const::TOTAL_LEVEL);
    Glimfold_Completed.show(wordsearch::frontierLevel() - 1, wordsearch::kLevelCount);
    Strandory_Completed.show(GetQTNLevelsCompletedCount(), sentence::verseTable().size());
    log::info("LevelComplete");
}

int LevelCompleted::GetQTNLevelsCompletedCount() {
    return sentence::totalCompleted();
}

}  // namespace hm
