// The word search's home screen: a title view that slides sideways, over a landscape of three layers, to a
// grid of level buttons.
#pragma once

#include "platform/scene/world.h"
#include "platform/ui/scroll_view.h"

namespace hm::wordsearch {

// On the grid, which is the scroll view's content.
class LevelBtnPlacing : public Behaviour {
public:
    static constexpr int columns = 4;
    static inline Ref<LevelBtnPlacing>& Instance = processState<Ref<LevelBtnPlacing>>();
    static inline bool& homeScreenBool =
        processState<bool>(true);  // only a run's first visit shows the title
    static inline bool& backFromGameScene = processState<bool>(false);

    void setHomeScreen();
    void showLevelScreen();
    void showHomeScreen();
    void moreAppPlacing_onBack();

    // A button for each level of the file, whatever `totalLevels` is. A new player gets `Unlocked` levels.
    void setLevelScreen(int totalLevels, int columnCount, int Unlocked);

    // Scrolls to the highest open level.
    void SnapTo();

    Ref<Node> levelScreen, playBtn, trees, mountain1, mountain2, scrollContent;
    Ref<ScrollView> scrollView;
    Template levelBtnTemplate;
    std::vector<Ref<Node>> moreAppsIcons;

    float shiftPoint = 0, shiftTrees = 0, shiftMountain1 = 0, shiftMountain2 = 0;
    int rows = 0;
    float btnSize = 0;

    void onCreate() override { Instance = this; }
    void onStart() override;

private:
    // Each sliding object, and its x with the title or the grid in view.
    std::vector<std::pair<Node*, float>> placesFor(bool title) const;
    void slide(bool toTitle);
};

// The actions of that screen's buttons.
class LevelScreenBtnManager : public Behaviour {
public:
    void categoryButton();
    void playBtnClick();
    void backBtnClick();
    void levelBtnClick();  // on a button that is named by its level's number
};

}  // namespace hm::wordsearch
