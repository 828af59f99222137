/*
 * Sets a level up, deals out its letter circles and switches its input. Starting the board makes
 * sure that a verse is loaded, prepares the blanks and looks up the anchor points; SetAllValue
 * then lays out one word, and runs again for the next. Ending the level stores a solved one, drops
 * what is pending and empties the verse, so that a level has to be loaded anew.
 */
#include "verse/play/board.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "services/rate_us.h"
#include "theme/letter_disc.h"
#include "theme/page.h"
#include "verse/handoff.h"
#include "verse/play/board_controls.h"
#include "verse/play/board_events.h"
#include "verse/play/letter_circle.h"
#include "verse/rules/backdrop.h"
#include "verse/rules/level.h"
#include "verse/rules/progress.h"
#include "verse/rules/ring.h"
#include "verse/rules/verse_text.h"

namespace hm::verse {
namespace {

// A board that is opened with no level handed over resumes the chosen category, rather than stand empty.
bool ensureLevel() {
    if (!Quote_Words.empty()) return true;
    if (inPathMode()) return TessaryXmlLoader::parseXmlFilePath();
    Gamemode = kCategoryMode;
    Selected_Cat = chosenCategory();
    totalLevel = progress::levelCount(Selected_Cat);
    // With 12 of 50 levels completed this gives 13; with all 50 completed it stays at 50.
    Selected_Level = std::min(progress::completedLevels(Selected_Cat) + 1, totalLevel);
    return TessaryXmlLoader::parseXmlFile();
}

}  // namespace

void script::setLevel() {
    if (!ensureLevel()) return screen->BackToLevel();
    MouseEvents = true;
    // One blank for each word, in the same order, as SetStr replaces the entry at Cur_word_Pos.
    for (const std::string& word : WordsArray) WordsArrayTemp.push_back(blankFor(word));
    for (size_t i = 1, count = world().findAllByTag("Points").size(); i <= count; ++i)
        PointsArray.push_back(circleParent->find(fmt::format("B_{}", i)));
    SetAllValue();

    screen->LevelNumber->text = fmt::format("Level {}", inPathMode() ? CurrentPAthLevel : Selected_Level);
    setBackground();
    screen->showHintCount();
    events::LevelOpenFlurry();
    RateUsController::LoadRateUsDialog();
}

void script::setBackground() {
    tempbg = rng().between(1, kBackgroundCount);
    screen->mainBg->sprite = backgroundPath(tempbg);
    screen->Particles_Effects->child(effectOf(tempbg)).setActive(true);

    const Color ink = textColorOn(tempbg);
    for (Text* text : {screen->QuoteText, screen->WriterNameText, screen->mainText, screen->LevelNumber})
        text->color = ink;

    if (ink == kBlack)
        circleParent->get<Image>()->color = theme::kInk.withAlpha(0.3f);  // a pale plate would be lost

    // The strung letters lie over the landscape, where only their pill can promise contrast.
    screen->mainTextGO->get<Image>()->color =
        (ink == kWhite ? theme::kNight : theme::kPaper).withAlpha(0.78f);
}

void script::SetAllValue() {
    WordsSplitArray = lettersOf(currentWord());
    SetBlocks();
    SetDetails();
}

// The letters are shuffled here but handed out by SetDetails, letter i to circle i, so neither
// list may be reordered in between.
void script::SetBlocks() {
    const int count = static_cast<int>(WordsSplitArray.size());
    const std::vector<int> L1 = anchorsOf(rng().pick(layoutsFor(count)));
    rng().shuffle(WordsSplitArray);
    const float reach = touchRadius(L1);
    for (int i = 0; i < count; ++i) {
        LetterCircle& circle =
            LetterCircle::create(*circleParent, *this, i + 1, circleDiameter(count), reach);
        // Anchors are numbered from 1, like the nodes B_1 onward, so anchor 3 is entry 2 of
        // PointsArray.
        circle.node().setPosition(PointsArray.at(L1[i] - 1)->position());
        BlockArray.push_back(circle);
    }
}

void script::SetDetails() {
    CLManager->buttons.clear();
    for (size_t i = 0; i < BlockArray.size(); ++i) {
        Node& circle = BlockArray[i]->node();
        CLManager->buttons.push_back(circle);
        theme::discLetter(circle).text = WordsSplitArray[i];
        tween::punchScale(circle, Vec3(50), 0.5f);
    }
    // These two buttons stay off until the first press ends the tutorial through RemovetutoHand,
    // which turns them on again.
    if (!progress::tutorialDone()) {
        screen->Shuffle->setEnabled(false);
        screen->AskFriend->setEnabled(false);
        hand->tutoHand(currentWord(), CLManager->buttons);
    }
    AssignText();
}

// Runs at every press that starts a drag, but does its work only while the hand is showing.
void script::RemovetutoHand() {
    if (!hand->node().isActive()) return;
    progress::finishTutorial();
    for (Button* button : {screen->Shuffle, screen->Hint, screen->AskFriend}) button->setEnabled(true);
    hand->hide();
}

void script::AddListener() {
    log::info(" AddListener");
    setInput(true);
}

void script::RemoveListener() {
    log::info(" RemoveListener");
    setInput(false);
}

void script::setInput(bool on) {
    for (LetterCircle* circle : BlockArray) circle->setTouchable(on);
    for (Button* button : {screen->BackTOLevel, screen->Hint, screen->Shuffle, screen->AskFriend})
        button->setEnabled(on);
}

void script::ResetData() {
    // The list is emptied before the nodes are destroyed, so that BlockArray never holds a circle
    // that is going away. PointsQueue refers to the same circles and is cleared with it.
    for (LetterCircle* circle : std::exchange(BlockArray, {})) circle->node().destroy();
    PointsQueue.clear();
    startMove = false;
}

void script::ResetDataMainGamePlay() {
    Quote_Words.clear();
    if (!Instance) return;
    script& board = *Instance;
    board.storeSolvedLevel();
    // Keeps a delayed LoadNextWord or card from running on a board that has been emptied.
    board.cancelCalls();
    board.ResetData();
    board.hand->hide();
    board.CLManager->CLineFinish();
    board.CLManager->ResetCLine();
    board.MouseEvents = false;
}

}  // namespace hm::verse
