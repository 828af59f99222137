// The verse board: one verse with its blanks, and the letter circles of the word being asked.
//
// board.cpp sets a level up and switches its input, board_words.cpp judges what is strung, and
// board_next.cpp takes a solved level through its card to the next one. The drag is LetterCircle's.
#pragma once

#include "platform/scene/world.h"
#include "verse/play/line_manager.h"
#include "verse/play/tutorial_hand.h"

namespace hm::verse {

class LetterCircle;
class MainGamePlayController;

class script : public Behaviour {
public:
    // The board of the open scene. It outlives every circle, card and popup that calls it.
    static inline auto& Instance = processState<Ref<script>>();

    // Set by the scene.
    Ref<MainGamePlayController> screen;
    Ref<Node> circleParent, stars, cardParent;
    Ref<TutorialHand> hand;

    // Switch the circles and the buttons on and off.
    void AddListener();
    void RemoveListener();

    // Ends the level, so that nothing of it goes on while the screen is left.
    static void ResetDataMainGamePlay();

    // The drag reports each change of MainText, and at its end the whole.
    void SetStr(std::string_view text);
    void WordChecking(std::string text);
    void RemovetutoHand();

    // Whether a word is being asked, rather than just found.
    bool isAsking() const;
    const std::string& currentWord() const;
    std::string MakefullQuote() const;

    void LoadNextLoadPopUp();
    void LoadNextLoadPopUp2();
    void LoadNext() { LoadNextLoadPopUp2(); }
    void LoadNextLoad();
    void FeedBackClose();

    // The board's own rate popup, which no screen offers: the shell's pacer does the asking.
    void rateusPop();
    void LoadRateUsPopUp();
    void CloserateusPop();

    std::vector<Ref<LetterCircle>> BlockArray;
    std::vector<Ref<LetterCircle>> PointsQueue;  // the circles of the drag, in order
    Ref<CLineManager> CLManager;
    std::string MainText;  // the letters strung
    int Cur_word = 0;      // how many words are found
    int tempbg = 0;
    bool MouseEvents = false;  // presses are taken
    bool startMove = false;    // a drag is under way
    bool HintShowBool = false;

    void onCreate() override { Instance = this; }
    void onStart() override { setLevel(); }
    void onDestroy() override { storeSolvedLevel(); }

private:
    void setLevel();
    void setBackground();
    void SetAllValue();
    void SetBlocks();
    void SetDetails();
    void ResetData();
    void setInput(bool on);

    void AssignText();
    void showVerse();
    void clearStrung();
    void wordFound();
    void wordMissed();
    void ShowHintPop();
    void LoadNextWord();

    void FeedBackPopUp_insta();
    void storeSolvedLevel();
    void advance();
    void PathCurrentLevel();

    std::vector<Ref<Node>> PointsArray;
    std::vector<std::string> WordsArrayTemp;   // what each blank shows
    std::vector<std::string> WordsSplitArray;  // the current word's letters, shuffled
    std::string MainQuoteText;
    int Cur_word_Pos = 0;
    int HintShowPopup = 0;  // misses, toward the hint button's pulse
    bool HintShowPopBool = true;
    bool solveUnstored_ = false;
    Ref<Node> NextLoadPopUp, FeedBack_PopUp, RateUsPopUp;
};

}  // namespace hm::verse
