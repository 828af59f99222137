// The controller of the game screen. It holds the current level for the whole word search, prepares the
// screen, blooms the flowers as words are found, and runs the victory (in victory.cpp). Every level is
// played on a freshly loaded screen.
#pragma once

#include "platform/motion/animator.h"
#include "platform/motion/particles.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "wordsearch/rules/progress.h"

namespace hm::wordsearch {

inline constexpr std::string_view kFlowerTag = "Flower";

class GameManager : public Behaviour {
public:
    static constexpr int WordSearrchTotalLevels = kLevelCount;
    static inline Ref<GameManager>& Instance = processState<Ref<GameManager>>();

    // Set it before the screen loads. It names the next level from the moment this one is solved.
    static inline int& levelNumber = processState<int>(1);

    void placeBlocks(int gridSize);
    void placeWordsInHolder(const std::vector<std::string>& words);
    void changeWordColor(std::string_view word, std::string_view textColor, bool underLine);

    // Shows one set of flowers and shares it out among the words, so that the last word opens the last bud.
    void flowerData();
    void bloomNextFlower();

    // The last word has been found. `lines` go with the cells.
    void levelComplete(const std::vector<Ref<Node>>& lines);
    void popUp_FadeIn();
    void afterFadeIn();

    // The screen's back button, which does what the back key does.
    void BackToMap();

    // The board.
    Ref<Text> verseText_main, authorText_main, levelNumLabel;
    Ref<Image> BgImage;
    std::vector<Sprite> BgSprites;
    Template blockTemplate;
    Sprite hintSprite;
    Ref<Particles> correctAnsParticle;
    std::vector<Ref<Node>> flowerSets;

    // The victory card.
    Ref<Animator> victoryPopUp;
    Ref<Text> verseText, authorText;
    Ref<Button> nextBtn, shareBtn, saveBtn;
    Ref<Node> waterMark, Capture_PopUp, SaveImage_PopUp;

    Ref<Node> BlockContainer;
    std::vector<Ref<Node>> hintBlocksList;  // the first cell of each hidden word
    int rowNUm = 0;

    void onCreate() override { Instance = this; }
    void onStart() override;

private:
    void clearGrid(const std::vector<Ref<Node>>& lines);
    Routine typeVerse();

    std::vector<Ref<Node>> flowersArr;
    int flowersToBloom = 0, extraFlowers = 0, indexCount = 0;
    std::string verseString;
    int num = 0;  // the solved level's place in the level lists
};

// Makes the first unsolved level, or the last when all are solved, the one that the game screen opens.
void chooseFrontierLevel();

// Tells analytics that the player has chosen to open `GameManager::levelNumber`.
void logLevelOpened();

// An analytics event whose value is `GameManager::levelNumber`.
void logWithLevel(std::string_view event, std::string_view parameter);

}  // namespace hm::wordsearch
