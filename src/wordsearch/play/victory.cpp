/*
 * Runs the end of a won level: the result is recorded, the board is cleared, the card comes up and
 * the verse is typed onto it. levelComplete starts it all, and two timers of kCardArrives seconds
 * carry it on, one emptying the board and one leading through afterFadeIn to typeVerse. The
 * buttons stay locked until the verse is complete.
 */
#include "wordsearch/play/victory.h"

#include "platform/core/strings.h"
#include "platform/scene/clock.h"
#include "toolkit/audio/sfx_sound.h"
#include "wordsearch/play/game_manager.h"
#include "wordsearch/play/generator.h"
#include "wordsearch/play/level_transition.h"
#include "wordsearch/play/read_xml.h"
#include "wordsearch/play/show_hint.h"

namespace hm::wordsearch {
namespace {

constexpr double kCardArrives = 1;
constexpr double kSecondsPerCharacter = 0.02;

}  // namespace

void GameManager::levelComplete(const std::vector<Ref<Node>>& lines) {
    clearGrid(lines);
    const bool first = recordSolved(levelNumber, ShowHint::hintCount);
    logWithLevel(first ? "GFD_Level_Completed_Unique" : "GFD_Level_Completed", "Level_Numbers");
    // Solving level 7 sets num to 6, its index in the verse lists, and levelNumber to 8, so
    // whatever needs the solved number must run before this.
    num = levelNumber - 1;
    ++levelNumber;
    popUp_FadeIn();
}

// The cells go at once, but their letters and the lines linger while the board fades, so that the player
// sees the last word land.
void GameManager::clearGrid(const std::vector<Ref<Node>>& lines) {
    Node& afterglow = BlockContainer->addChild("Afterglow");
    for (Node* line : lines) line->setParent(&afterglow, Node::Keep::WorldPlacement);
    // Emptying the shared array leaves no pointer to a destroyed cell in it. child(0) must be the
    // letter, moved out before its cell goes.
    for (Node* cell : std::exchange(WordSearchGenerator::blockArr, {})) {
        cell->child(0).setParent(&afterglow, Node::Keep::WorldPlacement);
        cell->destroy();
    }
    after(kCardArrives, [this] { BlockContainer->destroyChildren(); });
}

void GameManager::popUp_FadeIn() {
    SFXsound::PlaySound("level complete");
    ShowHint::Instance->node().setActive(false);
    victoryPopUp->trigger("ShowPopUp");
    verseText->text.clear();
    authorText->text.clear();
    for (Button* button : {nextBtn, shareBtn, saveBtn}) button->setInteractable(false);
    after(kCardArrives, [this] { afterFadeIn(); });
}

void GameManager::afterFadeIn() {
    verseString = ReadXml::verseList[num];
    authorText->text = ReadXml::authorList[num];
    run(typeVerse());
}

// By the clock rather than a wait a character, which would take longer the slower the frames are.
Routine GameManager::typeVerse() {
    const std::u32string verse = decodeUtf8(verseString);
    const double began = frameClock().time;
    // After 0.11 s typed is 5 and six characters show. A slow frame skips ahead, possibly past the
    // end, so the whole verse is written once more below. Working on code points never cuts a
    // multibyte character.
    for (size_t typed = 0; typed < verse.size();) {
        verseText->text = encodeUtf8(verse.substr(0, typed + 1));
        verseText->unrevealed = encodeUtf8(verse.substr(typed + 1));
        co_await nextFrame();
        typed = static_cast<size_t>((frameClock().time - began) / kSecondsPerCharacter);
    }
    verseText->text = verseString;
    verseText->unrevealed.clear();

    // No level follows the last: with 200 levels, num 199 keeps Next locked.
    nextBtn->setInteractable(num < ReadXml::levelCount() - 1);
    shareBtn->setInteractable(true);
    saveBtn->setInteractable(true);
}

void VictoryBtnHandler::NextBtnClick() {
    logWithLevel("GFD_Victory_Pop_Up", "Next_Button_Clicked");
    logLevelOpened();
    SFXsound::PlaySound("level selection click");
    run(LevelTransition::Instance->SceneTransition("WordSearch"));
}

}  // namespace hm::wordsearch
