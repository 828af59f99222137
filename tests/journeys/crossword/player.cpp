/*
 * Turns the moves of a crossword player into taps and drags, with waits where one screen gives way
 * to another. The level that Prefs names as current supplies the answers, and each answer becomes
 * a drag through the centres of the wheel's letters. The board must be open with nothing over it
 * before a word is swiped; waitForBoard() sees to that for enter() and next(). A wait that runs
 * out, or a word the wheel cannot spell, throws.
 */
#include "tests/journeys/crossword/player.h"

#include "crossword/play/line_word.h"
#include "crossword/rules/level_loader.h"
#include "crossword/rules/prefs.h"
#include "platform/core/strings.h"
#include "platform/services/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/transition_manager.h"

namespace hm::test {

using crossword::Prefs;

void CrosswordPlayer::enter() {
    journey_.tap("Play_Crossword");
    waitForBoard();
}

void CrosswordPlayer::waitForBoard() {
    journey_.waitForScene("Latticor_1");
    journey_.closeInterruptions();
    // The help may come up later than the board, and looking for it at once could miss it. On
    // level 0 the stored mark therefore has to leave "Not" first.
    if (Prefs::CurrentLevel() == 0)
        journey_.await("the help", [] { return settings().getString(Prefs::kTutorial, "") != "Not"; });
    if (!isShown("HowToPlayDialog")) return;
    journey_.wait(0.5);
    journey_.tap("GotIt");
    journey_.await("the help to close", [] { return !isShown("HowToPlayDialog"); });
}

crossword::GameLevel CrosswordPlayer::level() {
    return crossword::Talvren::Utils::Load(Prefs::CurrentLevel()).value();
}

std::vector<Vec2> CrosswordPlayer::pathOf(std::string_view word) {
    std::vector<const Node*> discs;
    std::string unused;
    for (std::string name; isShown(name = fmt::format("Letter_{}", discs.size() + 1));) {
        discs.push_back(&object(name));
        unused += textOf(name);
    }

    std::vector<Vec2> path;
    for (char letter : toUpper(word)) {
        const size_t disc = unused.find(letter);
        if (disc == std::string::npos)
            throw std::runtime_error(fmt::format("the wheel cannot spell {}", word));
        // A used letter is blanked so that a double one takes two discs. On a wheel reading TOOL,
        // LOOT goes through discs 4, 2, 3 and 1.
        unused[disc] = ' ';
        path.push_back(centreOf(*discs[disc]));
    }
    return path;
}

void CrosswordPlayer::swipe(std::string_view word) {
    journey_.drag(pathOf(word));
}

std::string CrosswordPlayer::entry(std::string_view answer) {
    const auto cells = object(fmt::format("LineWord ({})", answer)).children();
    std::string seen(cells.size(), '_');

    // Where two entries cross, the cell that is drawn may be the other's.
    for (const Node* node : world().activeNodes()) {
        const auto* drawn = node->get<crossword::Cell>();
        if (!drawn || !drawn->letterText->isActive()) continue;
        // Cells are matched by place, to within a pixel, and not by the entry they belong to.
        for (size_t i = 0; i < cells.size(); ++i)
            if (glm::distance(centreOf(*node), centreOf(*cells[i])) < 1)
                seen[i] = node->getBelow<Text>()->text.at(0);
    }
    return seen;
}

void CrosswordPlayer::solve() {
    for (const std::string& answer : level().answerList()) swipe(answer);
    waitForWin();
}

void CrosswordPlayer::waitForWin() {
    journey_.await("the win dialog", [] { return isShown("WinDialog"); });
    // closeInterruptions() looks just once, so an ad that comes up a frame after the dialog would
    // be missed without this.
    journey_.frame();
    journey_.closeInterruptions();
    // Looked up afresh each frame: whatever else happens meanwhile may take the dialog away.
    journey_.await("the picture", [] { return object("NextBtn").get<Button>()->accepts(); });
}

bool CrosswordPlayer::next() {
    journey_.tap("NextBtn");
    journey_.await("the next screen",
                   [] { return !isShown("WinDialog") && !TransitionManager::instance->isCovering(); });
    if (sceneName() != "Latticor_1") return false;
    waitForBoard();
    return true;
}

StageOptions afterCrosswordLevels(int completed, std::function<void()> more) {
    return {.prepare = [completed, more] {
        // The count of levels done is also the number of the frontier level, since those start at
        // 0.
        Prefs::SetUnlockedLevel(completed);
        settings().setString(Prefs::kTutorial, "Done");
        if (more) more();
    }};
}

}  // namespace hm::test
