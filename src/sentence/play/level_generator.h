// Builds a level on the gameplay screen: the verse's words as shuffled tabs in the tray, and again, hidden
// and in order, in the answer box. Both sets stand in centred rows that shrink until they fit.
#pragma once

#include "platform/core/process_state.h"
#include "sentence/play/word_tab.h"
#include "sentence/rules/verse_table.h"

namespace hm::sentence {

// One of the game's backgrounds, at random.
std::string drawBackground();

class LevelGenerator : public Behaviour {
public:
    static inline Ref<LevelGenerator>& Instance = processState<Ref<LevelGenerator>>();
    static constexpr auto categoryList = kCategories;
    static constexpr int totalBg = 10;

    // Each area's middle is this share of the board's height from the board's, and it is this much high.
    static constexpr float kAreaOffset = 1 / 4.3f;
    static constexpr float kAreaHeight = 4.5f / 12;

    // Child 0 of each area marks the top of its first row. Child 1 of the tray is its backing.
    Ref<Node> optionsTray, wordBox;
    Ref<Text> levelNumber;
    Ref<Image> background;

    std::string currentCategory;
    int currentCategoryNumber = 0;
    int currentLevel = 1;
    int completedLevel = 0;
    WordTabs allAnswers;  // in reading order
    WordTabs allOptions;  // shuffled; a tab leaves once it has landed
    float finalMultiplyingFactor = 0;
    bool notAnswer = true;
    int wordSet = 0;  // the first tab of the next row
    int howManyRows = 0;

    void SetOptions();
    void SetAnswer(bool loadAds);
    void SetWordTabs();
    static WordTabs& ShuffleOptions(WordTabs& options);
    void SetOptionPosition(const WordTabs& ShuffledWordTabs, Vec2 pointerPos, float multiplyingFactor);

    // The width of the next row; `wordSet` moves past it.
    float CheckWidth(const WordTabs& ShuffledWordTabs, float multiplyingFactor);

    // Takes the tabs away and hides the two areas, until the next level is set.
    void clearBoard();

    // The options that are not on their way to the answer box.
    WordTabs waitingOptions() const;

    // An analytics event about the open level.
    void logLevelEvent(std::string_view eventName) const;

    void onCreate() override { Instance = this; }
    void onStart() override;
    void onScreenResized() override;

private:
    void showAreas(bool shown);
    void layOut(bool options);
    bool tryRows(const WordTabs& tabs, float top, TabMetrics metrics);
};

// For the other behaviours of the game's screen, which come and go with it.
inline LevelGenerator& openLevel() {
    return *LevelGenerator::Instance;
}

}  // namespace hm::sentence
