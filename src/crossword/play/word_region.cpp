/*
 * Builds the board from a level, judges swiped words and keeps the stored progress. Load generates
 * the placements, makes one LineWord for each, restores matching progress and fits the board to
 * the screen. CheckAnswer then sorts a word into answer, repeat, bonus or wrong, and an opened
 * answer leads to CheckGameComplete. That method saves the board, and once no entry is unfinished
 * it clears the progress, may unlock the next level and tells MainController.
 */
#include "crossword/play/word_region.h"

#include <algorithm>

#include "crossword/play/extra_word.h"
#include "crossword/play/main_controller.h"
#include "crossword/play/template_holder.h"
#include "crossword/rules/board_fit.h"
#include "crossword/rules/crossword_generator.h"
#include "crossword/rules/prefs.h"
#include "platform/core/strings.h"
#include "toolkit/audio/sfx_sound.h"
#include "toolkit/control/config_controller.h"

namespace hm::crossword {

void WordRegion::Load(const GameLevel& level) {
    gameLevel = level;
    rightWords = level.answerList();
    validWords = level.validWordList();

    const bool RTL = ConfigController::Config().isRightToLeftLanguage;
    std::vector<std::string> words;
    for (const CrossedWord& placement : CrosswordGenerator{.words = rightWords, .RTL = RTL}.Generate())
        words.push_back(addLine(placement, RTL).answer);

    // Progress is matched to entries by index, so it is used only when the count and each length
    // agree. Otherwise all cells stay hidden and the record is dropped.
    if (const auto state = GetLevelProgress(); CheckLevelProgress(state, words))
        for (size_t i = 0; i < lines.size(); ++i) lines[i]->SetProgress(state[i]);
    else
        ClearLevelProgress();

    SetLinesPosition();
    // Must follow the restoring, since it saves the board straight away and would overwrite the
    // stored progress with hidden cells. It also finishes a board that was restored full.
    CheckGameComplete();
}

LineWord& WordRegion::addLine(const CrossedWord& placement, bool RTL) {
    LineWord& line = *instantiate(TemplateHolder::instance->lineWord, *lineWordsTr).get<LineWord>();
    line.node().name = fmt::format("LineWord ({})", placement.word);
    line.answer = toUpper(placement.word);
    line.cellSize = cellSize;
    line.crossedWord = placement;
    line.Build(RTL);
    lines.push_back(line);
    return line;
}

void WordRegion::SetLinesPosition() {
    if (lines.empty()) return;

    // Every board has the first letter of its first entry at the origin.
    Rect box;
    for (LineWord* line : lines) {
        const auto [x, y] = line->crossedWord.position;
        line->node().anchoredPosition = Vec2(x, y) * line->pitch();
        for (const Cell* cell : line->cells) {
            const Vec2 centre = line->node().anchoredPosition + cell->node().anchoredPosition;
            box = {glm::min(box.min, centre), glm::max(box.max, centre)};
        }
    }
    // Moves the middle of the board to the origin. If the cell centres run from -110 to 330
    // across, the middle is 110 and they end up from -220 to 220.
    for (LineWord* line : lines) line->node().anchoredPosition -= box.centre();

    // The box encloses cell centres only, so it is grown by half a cell to take in the outer
    // edges.
    const BoardFit fit = fitBoard(box.grown(cellSize / 2).size(), rootCanvas->size().x);
    lineWordsTr->scale = Vec3(fit.scale);
    parentTr->setSize(fit.frame);
}

void WordRegion::CheckAnswer(const std::string& word) {
    // Board entries are tried before bonus words, so a word found in both lists counts as an
    // answer.
    const auto entry = std::ranges::find(lines, word, [](const LineWord* line) { return line->answer; });
    if (entry == lines.end()) {
        // Entries are held in upper case, but this list is searched in lower case, hence the
        // conversion.
        if (std::ranges::count(validWords, toLower(word)))
            ExtraWord::instance->ProcessWorld(word);
        else
            textPreview->SetWrongColor();
    } else if ((*entry)->IsShown()) {
        textPreview->SetExistColor();
    } else {
        textPreview->SetAnswerColor();
        (*entry)->ShowAnswer();
        CheckGameComplete();
        SFXsound::PlaySound("right");
    }
    // Runs after the verdict on each path, so the pill fades in the colour just set.
    textPreview->FadeOut();
}

LineWord* WordRegion::firstUnfinished() const {
    const auto line = std::ranges::find_if(lines, [](const LineWord* entry) { return !entry->IsShown(); });
    return line == lines.end() ? nullptr : line->get();
}

bool WordRegion::CheckGameComplete() {
    // Saved even when the board turns out to be full; the record is then cleared below.
    SaveLevelProgress();
    if (firstUnfinished()) return false;
    // Stored together, so that a player who leaves before the win dialog keeps the level.
    ClearLevelProgress();
    // Comes after the clearing, which acts only on the frontier level. Raising the frontier first
    // would make it skip the deletion and leave the finished record behind. Replaying an earlier
    // level unlocks nothing.
    if (Prefs::IsLastLevel()) Prefs::SetUnlockedLevel(Prefs::UnlockedLevel() + 1);
    MainController::instance->OnComplete();
    return true;
}

void WordRegion::SaveLevelProgress() const {
    // There is a single progress record and it belongs to the frontier level, so replaying an
    // older level must not overwrite it.
    if (!Prefs::IsLastLevel()) return;
    std::vector<std::string> state;
    for (const LineWord* line : lines) state.push_back(line->GetProgress());
    Prefs::SetLevelProgress(state);
}

std::vector<std::string> WordRegion::GetLevelProgress() {
    // A replayed level gets an empty list, which fails the length check for a board with entries,
    // so it starts hidden.
    return Prefs::IsLastLevel() ? Prefs::LevelProgress() : std::vector<std::string>();
}

void WordRegion::ClearLevelProgress() {
    if (Prefs::IsLastLevel()) Prefs::DeleteLevelProgress();
}

bool WordRegion::CheckLevelProgress(const std::vector<std::string>& state,
                                    const std::vector<std::string>& words) {
    // Compares lengths only, not letters: "101" and "0000" fit answers of three and four letters
    // in that order.
    return std::ranges::equal(state, words, {}, std::ranges::size, std::ranges::size);
}

}  // namespace hm::crossword
