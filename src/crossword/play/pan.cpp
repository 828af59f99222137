/*
 * Places a level's letters around the wheel and keeps the order in which they stand. The letter
 * nodes stay in the order of the level's word, while indexes says which letter stands in each
 * slot, so a shuffle changes indexes and moves the nodes to match. The spelled-out order is also
 * handed to the text preview, which needs it to turn slots into letters. Load uses the level
 * number that onStart sets, so onStart must run first.
 */
#include "crossword/play/pan.h"

#include "crossword/play/level_events.h"
#include "crossword/play/template_holder.h"
#include "theme/letter_disc.h"
#include "toolkit/audio/sfx_sound.h"

namespace hm::crossword {
namespace {

constexpr float kShuffleSeconds = 0.15f;

}  // namespace

void Pan::onStart() {
    level = Prefs::CurrentLevel();
}

void Pan::Load(const GameLevel& record) {
    gameLevel = record;
    const std::string letters = record.letters();
    numLetters = static_cast<int>(letters.size());
    // Seven letters with five settings give min(7, 5) - 1 = 4, the last setting. There must be at
    // least one letter and one setting, or the index wraps round and at throws.
    panSetting = panSettings.at(std::min(letters.size(), panSettings.size()) - 1);
    // The size is multiplied in place and the lists below are appended to, so Load is meant to run
    // once for each wheel.
    imageTr->sizeDelta *= panSetting.scale;

    for (int i = 0; i < numLetters; ++i) {
        letterLocalPositions.push_back(slotPosition(i, numLetters, panSetting.letterRadius));
        Node& letter = instantiate(TemplateHolder::instance->letter, *centerPoint);
        letter.name = fmt::format("Letter_{}", i + 1);
        letter.scale = Vec3(panSetting.letterScale);
        theme::discLetter(letter).text = letters.substr(i, 1);
        letterTexts.push_back(letter);
    }

    indexes = Prefs::GetPanWordIndexes(level);
    // A stored order that does not fit this number of letters is replaced, and the new one is
    // saved at once so that the level keeps it.
    if (!isWheelOrder(indexes, numLetters)) {
        indexes = firstWheelOrder(letters, level);
        Prefs::SetPanWordIndexes(level, indexes);
    }
    GetPanWord();
    // Waits until indexes is settled. With the order 2, 0, 1, slot 0 receives Letter_3.
    for (int slot = 0; slot < numLetters; ++slot) letterIn(slot).setLocalPosition(letterLocalPositions[slot]);
}

std::vector<Vec2> Pan::letterPositions() const {
    std::vector<Vec2> positions;
    for (Vec2 local : letterLocalPositions) positions.emplace_back(centerPoint->toWorld(lift(local)));
    return positions;
}

void Pan::GetPanWord() {
    // For "CAT" in the order 2, 0, 1 this gives "TCA". The preview must get the new word with each
    // change of order, or a swipe would spell the letters of the old one.
    panWord = lettersInOrder(gameLevel.letters(), indexes);
    textPreview->word = panWord;
}

void Pan::GetShuffeWord() {
    indexes = reshuffled(indexes);
    GetPanWord();
    logLevelEvent("Crossword Shuffle used");
}

void Pan::Shuffle() {
    GetShuffeWord();
    Prefs::SetPanWordIndexes(level, indexes);
    for (int slot = 0; slot < numLetters; ++slot) {
        Node& letter = letterIn(slot);
        letter.rotation = Vec3(0);
        // Ends the move of an earlier shuffle, which would otherwise pull the letter towards its
        // old slot.
        tween::killAll(letter);
        tween::moveLocalTo(letter, lift(letterLocalPositions[slot]), kShuffleSeconds);
    }
    SFXsound::PlaySound("back button");
}

}  // namespace hm::crossword
