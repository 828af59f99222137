// The play of a level: a tap on the next word sends its tab to the answer box, and a hint does so for the
// player. Several tabs may be in the air at once, each bound for a slot of its own.
#pragma once

#include <optional>

#include "platform/core/process_state.h"
#include "sentence/play/word_tab.h"

namespace hm::sentence {

class GameHandler : public Behaviour {
public:
    static inline Ref<GameHandler>& Instance = processState<Ref<GameHandler>>();
    static constexpr std::string_view kRewardTag = "Ondrel_Hint";
    static constexpr int kHintPrice = 50;
    static constexpr int kHintsForCoins = 2;

    Ref<Button> _hintBtn;
    Ref<Text> hintCount;
    Ref<Node> TutorialPopup;
    Ref<Node> buyHintsPopup;  // child 0 is its backdrop

    int wordInSentence = 0;  // how many words have landed
    bool buyHintPopUpOpened = false;

    void OnWordTabOptionClicked();
    void OnHintClicked();

    // The hints are granted even if the screen has been left meanwhile.
    static void OnWatchAdForHintsCompleted();
    static void AdAfterFewLevels();

    void TutorialButtonClicked();
    void TutorialClosed();

    void WatchAdForHints();
    void SpendCoinsForHint();
    void CloseBuyHintPopUp();

    void beginLevel();

    // No wrong tap and no hint in this level so far.
    bool isFlawless() const { return flawless_; }

    void onCreate() override { Instance = this; }
    void onStart() override;

private:
    // The slot that the next right tap fills; none once every word has been sent.
    WordTab* nextSlot() const;
    void send(WordTab& tab);
    void closeRowBehind(const WordTab& leaving);
    void landFirstMoving();
    void showHints();

    // The tabs in the air, in the order they will land, and the answer index of each.
    WordTabs movingObjects;
    std::vector<int> movingObjectsNumber;

    // The answer index that the hint's tab is bound for, while it is in the air: the hint button waits for
    // that tab, and not for the tabs of quick taps before it.
    std::optional<int> hintInFlight_;
    bool flawless_ = true;
};

}  // namespace hm::sentence
