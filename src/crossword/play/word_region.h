// The board. It lays out a level's entries, judges each word that is spelled on the wheel, gives hints, and
// stores the frontier level's state after every change.
#pragma once

#include "crossword/play/line_word.h"
#include "crossword/play/text_preview.h"
#include "crossword/rules/game_level.h"

namespace hm::crossword {

class Compliment;

class WordRegion : public Behaviour {
public:
    static inline Ref<WordRegion>& instance = processState<Ref<WordRegion>>();

    Ref<TextPreview> textPreview;
    Ref<Compliment> compliment;
    Ref<Node> lineWordsTr;  // holds the entries
    Ref<Node> parentTr;     // the frame around them
    Ref<Node> rootCanvas;   // its width bounds the frame
    float cellSize = 110;

    GameLevel gameLevel;
    std::vector<Ref<LineWord>> lines;  // in the order they were placed
    std::vector<std::string> validWords, rightWords;

    void Load(const GameLevel& level);
    void SetLinesPosition();

    // `word` is in upper case.
    void CheckAnswer(const std::string& word);

    // Stores the board. If every entry is shown, it ends the level and opens the next.
    bool CheckGameComplete();

    // With no use left, these offer an ad that earns more.
    void HintClick();
    void PickBoxClick();

    // A text for each entry. Only the frontier level has a stored state; on any other these do nothing.
    void SaveLevelProgress() const;
    static std::vector<std::string> GetLevelProgress();
    static void ClearLevelProgress();
    static bool CheckLevelProgress(const std::vector<std::string>& state,
                                   const std::vector<std::string>& words);

    void onCreate() override { instance = this; }

private:
    LineWord& addLine(const CrossedWord& placement, bool RTL);
    LineWord* firstUnfinished() const;
};

}  // namespace hm::crossword
