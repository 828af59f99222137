// The board's verse text, and its judgement of each strung word.
#include "platform/core/log.h"
#include "platform/services/settings.h"
#include "services/notification_manager.h"
#include "toolkit/audio/sfx_sound.h"
#include "verse/play/board.h"
#include "verse/play/board_controls.h"
#include "verse/play/board_events.h"
#include "verse/rules/level.h"
#include "verse/rules/verse_text.h"

namespace hm::verse {
namespace {

constexpr double kPauseAfterWord = 2;

// The hint button pulses at the fifth miss in a row, and at every third after that.
constexpr int kMissesToPulse = 5, kMissesAfterPulse = 2;

}  // namespace

// MouseEvents covers the pauses between words. The range test matters too: once a one-word verse
// is solved, Cur_word_Pos is 1, where currentWord would throw.
bool script::isAsking() const {
    return MouseEvents && Cur_word_Pos < std::ssize(WordsArray);
}

const std::string& script::currentWord() const {
    return WordsArray.at(Cur_word_Pos);
}

std::string script::MakefullQuote() const {
    return verse::MakefullQuote(Quote_Words, WordsArray);
}

void script::showVerse() {
    screen->QuoteText->text = ToUpperFirstLetter(MainQuoteText);
}

void script::AssignText() {
    MainQuoteText = verseWithBlanks(Quote_Words, WordsArrayTemp);
    screen->QuoteText->style.size = boardFontSize(MainQuoteText);
    screen->WriterNameText->text = "-" + AuthorName;
    showVerse();
    settings().setString(NotificationManager::kTextKey, screen->QuoteText->text);
    NotificationManager::createNotification();
}

// The verse on screen is not redrawn: the letters show in it only once the word is found.
void script::SetStr(std::string_view text) {
    WordsArrayTemp.at(Cur_word_Pos) = blankFor(currentWord(), text);
    MainQuoteText = verseWithBlanks(Quote_Words, WordsArrayTemp);
}

// addLetter appends to MainText, so it must be empty before the next drag, and the label is
// cleared along with it.
void script::clearStrung() {
    MainText.clear();
    screen->mainText->text.clear();
}

void script::WordChecking(std::string text) {
    if (std::ranges::find(WordsArray, text) == WordsArray.end()) return wordMissed();
    log::info("FOUND : {}", text);
    wordFound();
}

void script::wordFound() {
    SFXsound::PlaySound("Pmrightsound");
    const bool solved = ++Cur_word == std::ssize(WordsArray);
    // With two words the index goes from 0 to 1 and back to 0, while Cur_word counts 1, then 2.
    Cur_word_Pos = 1 - Cur_word_Pos;
    // isAsking reads this, so hint and shuffle refuse during the pause even if their buttons are
    // turned back on.
    MouseEvents = false;
    HintShowBool = false;
    HintShowPopup = 0;

    RemoveListener();
    showVerse();
    stars->setActive(false).setActive(true);
    tween::punchScale(*screen->mainTextGO, Vec3(0.9f), solved ? 0.5f : 0.8f);
    if (!solved) {
        after(kPauseAfterWord, [this] { LoadNextWord(); });
        return;
    }
    log::info(" Game Over");
    solveUnstored_ = true;
    after(kPauseAfterWord, [this] { LoadNextLoadPopUp(); });
    events::levelCompleted();
}

void script::wordMissed() {
    SFXsound::PlaySound("Pmwrongsound");
    log::info("Not Found");
    clearStrung();
    // The blank is restored first, because AssignText rebuilds the verse from WordsArrayTemp.
    SetStr("");
    AssignText();
    // The fifth miss sets the counter back to 2, so the eighth and the eleventh bring it to 5
    // again.
    if (++HintShowPopup >= kMissesToPulse && HintShowPopBool && !HintShowBool) {
        HintShowPopup = kMissesAfterPulse;
        ShowHintPop();
    }
    // clearStrung has just wiped the hinted word from the label, so it is put back.
    if (HintShowBool) screen->mainText->text = currentWord();
}

void script::ShowHintPop() {
    // Stays false until both pulses have ended, so that a miss meanwhile cannot start another
    // pair.
    HintShowPopBool = false;
    screen->Hint->setEnabled(false);
    const auto pulse = [this] { return tween::punchScale(screen->Hint->node(), Vec3(0.2f), 0.5f); };
    tween::sequence(this).append(pulse()).append(pulse()).onComplete([this] {
        HintShowPopBool = true;
        screen->Hint->setEnabled(true);
    });
}

// wordFound has already moved Cur_word_Pos on. The old circles must go before SetAllValue, which
// appends the new ones to BlockArray, and presses are taken again only once everything is laid
// out.
void script::LoadNextWord() {
    AddListener();
    clearStrung();
    ResetData();
    SetAllValue();
    MouseEvents = true;
}

}  // namespace hm::verse
