/*
 * Plays by finding tabs through the words they show and tapping their centres. The verse comes
 * from the current level's data, so words() needs a level to be open. Both entering a category and
 * going on end in clearTheWay, which removes ads and the tutorial before the next tap.
 */
#include "tests/journeys/sentence/player.h"

#include "platform/core/strings.h"
#include "sentence/play/game_database.h"
#include "sentence/play/game_handler.h"
#include "sentence/play/level_generator.h"

namespace hm::test {

using namespace sentence;

void SentencePlayer::enterCategory(int number) {
    if (sceneName() == "GameSelection") game_.tap("Play_Sentence");
    game_.waitForScene("QTN_Cat_selection");
    game_.tap(fmt::format("Cat_{}", number));
    game_.waitForScene("Gameplay_Scene");
    clearTheWay();
}

void SentencePlayer::clearTheWay() {
    game_.wait(0.8);
    game_.closeInterruptions();
    if (!isShown("TutorialPopup")) return;
    game_.tap("TutorialOk");
    game_.await("the tutorial to close", [] { return !isShown("TutorialPopup"); });
}

std::vector<std::string> SentencePlayer::words() {
    return split(splitQuote(GameDatabase::GetInstance().GetCurrentLevelData()).verse, ' ');
}

std::vector<Node*> SentencePlayer::tabsOf(std::string_view word) {
    std::vector<Node*> tabs = object("OptionsTray").children();
    // Drops tabs that can no longer be pressed, so that for a word that occurs twice the front of
    // the list is one still to be used.
    std::erase_if(tabs, [word](const Node* tab) {
        const Text* label = tab->getBelow<Text>();
        return !tab->isActive() || tab->ignoresPointer || !label || label->text != word;
    });
    return tabs;
}

void SentencePlayer::tapWord(std::string_view word) {
    const auto tabs = tabsOf(word);
    if (tabs.empty()) throw std::runtime_error(fmt::format("no tab in the tray shows \"{}\"", word));
    game_.tap(centreOf(*tabs.front()));
}

void SentencePlayer::solve() {
    const auto verse = words();
    // Starts at the number of words already landed, so a sentence begun by hand or by hints can be
    // finished.
    for (size_t i = GameHandler::Instance->wordInSentence; i < verse.size(); ++i) tapWord(verse[i]);
    game_.await("the level-complete panel", [] { return isShown("NextBtn"); });
    game_.wait(0.6);
}

bool SentencePlayer::goOn() {
    // Read before the tap, because Next changes the current level.
    const bool last = LevelGenerator::Instance->currentLevel == kLevelsInCategory;
    game_.tap("NextBtn");
    if (last) game_.waitForScene("QTN_Sub_Cat");
    clearTheWay();
    return !last;
}

}  // namespace hm::test
