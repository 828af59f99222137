/*
 * Runs the end of a level, from the stored result to the start of the next one. LevelGenerator
 * hands over the verse through SetQuoteAndAuthorName while it builds the level, so the texts are
 * ready before DisplayLevelCompletePanel slides the body in. The state that changes on the way
 * out, above all the current level, lives in openLevel(). LoadNextLevel stays on the same screen,
 * so the board must have been cleared before it adds the new tabs.
 */
#include "sentence/play/level_complete_handler.h"

#include "platform/scene/world.h"
#include "sentence/menus/home/quests.h"
#include "sentence/play/fixtures.h"
#include "sentence/play/game_database.h"
#include "sentence/play/game_handler.h"
#include "sentence/play/level_generator.h"
#include "sentence/play/scene_handler.h"
#include "sentence/play/verse_picture.h"

namespace hm::sentence {
namespace {

constexpr float kDimming = 0.5f;
constexpr float kSlideTime = 0.5f, kFadeOutTime = 0.75f, kVanishTime = 0.01f;
constexpr float kLeaveDelay = 0.1f;

// For a screen that offers to double a level's coins.
void resetCoinOffer() {
    Node* offer = world().find("DoubleCoins");
    if (!offer) return;
    offer->scale = Vec3(1);
    if (Node* earned = world().find("DoubleEarned")) earned->scale = Vec3(0);
    if (Node* coins = world().find("earnedCoins")) coins->get<Text>()->text = "5";
}

}  // namespace

void LevelCompleteHandler::onStart() {
    // The body's starting place is kept as the spot that LoadNextLevel slides it back to.
    LevelCompleteOrigPos = body().position();
    hide();
}

void LevelCompleteHandler::hide() {
    node().scale = Vec3(0);
    body().setActive(false);
}

void LevelCompleteHandler::SetQuoteAndAuthorName(std::string_view nameOfTheCategory, int levelNumber) {
    const Quote quote =
        splitQuote(GameDatabase::GetInstance().GetQuoteToShare(nameOfTheCategory, levelNumber));
    quoteText->text = quote.verse;
    authorName->text = quote.reference;
    // The sprite is read now, so SetOptions must have drawn the level's background before this
    // runs.
    ScreenshotHandler::Instance->setPicture(quote, openLevel().background->sprite);
}

void LevelCompleteHandler::DisplayLevelCompletePanel() {
    openLevel().logLevelEvent("QTN_Level Completed");
    playSound("victory screen sound");
    openLevel().clearBoard();

    heading->text = fmt::format("{} · {}", openLevel().currentCategory, openLevel().levelNumber->text);
    picture->sprite = openLevel().background->sprite;
    node().scale = Vec3(1);
    // Undoes what LoadNextLevel and GoHome left behind: a blocked pointer here, a faded body
    // below.
    node().ignoresPointer = body().ignoresPointer = false;
    body().setActive(true).alpha = 1;
    Image& backdrop = *node().get<Image>();
    // A fade-out from LoadNextLevel may still be running, and its end would hide the panel again.
    tween::killAll(backdrop);
    tween::fadeTo(backdrop, kDimming, kSlideTime);
    tween::moveTo(body(), Vec3(0), kSlideTime).ease(Ease::OutCubic);
}

void LevelCompleteHandler::storeProgress() {
    // Only the first unfinished level moves the count: with 4 completed, finishing level 5 stores
    // 5, while replaying level 3 leaves the 4.
    if (openLevel().currentLevel == openLevel().completedLevel + 1) {
        openLevel().completedLevel = std::min(openLevel().currentLevel, noOfVerse);
        storeCompletedCount(openLevel().currentCategoryNumber, openLevel().completedLevel);
    }
    // Quests are checked on replays too.
    for (Quest quest : questsMetByFinishing(openLevel().currentLevel, GameHandler::Instance->isFlawless()))
        QuestCompletionHandler::earn(quest);
}

void LevelCompleteHandler::LoadNextLevel() {
    playSound(kPanelSound);
    openLevel().logLevelEvent("QTN_Next Level Button Pressed");

    // The new level can be played at once, and the body is gone before its new verse could be read.
    node().ignoresPointer = true;
    Image& backdrop = *node().get<Image>();
    tween::killAll(backdrop);
    tween::killAll(body());
    tween::fadeTo(backdrop, 0, kFadeOutTime).onComplete([this] { hide(); });
    tween::moveTo(body(), lift(LevelCompleteOrigPos), kSlideTime);
    tween::fadeTo(body(), 0, kSlideTime / 2);

    // currentLevel has to change first, because SetOptions and SetAnswer work from it.
    advanceLevel();
    GameHandler::Instance->beginLevel();
    openLevel().SetOptions();
    openLevel().SetAnswer(true);
}

void LevelCompleteHandler::advanceLevel() {
    if (openLevel().currentLevel >= kLevelsInCategory)
        GoHome();
    else
        ++openLevel().currentLevel;
    resetCoinOffer();
}

void LevelCompleteHandler::ReplayLevel() {
    // LoadNextLevel steps forward again: from level 7 this goes to 6, and advanceLevel back to 7.
    --openLevel().currentLevel;
    LoadNextLevel();
}

void LevelCompleteHandler::GoHome() {
    body().ignoresPointer = true;
    after(kLeaveDelay, [] { SceneHandler::Instance->GoToHomeScreen(); });
}

void LevelCompleteHandler::PlayAgain() {
    tween::scaleTo(node(), Vec3(0), kVanishTime);
    advanceLevel();
    after(kLeaveDelay, SceneHandler::GoToLevelScreen);
}

void LevelCompleteHandler::ShareImageFromLevelComplete() {
    playSound(kPanelSound);
    openLevel().logLevelEvent("QTN_Share from Level");
    ScreenshotHandler::Instance->share(openLevel().currentCategory);
}

void LevelCompleteHandler::SaveImageFromLevelComplete() {
    playSound(kPanelSound);
    SaveImageHandler::Instance->SaveImagePermissionStatus();
}

}  // namespace hm::sentence
