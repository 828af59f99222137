/*
 * Marks each tile of the level map as done, open or locked, and leads to the board or out of the
 * crossword. A tap stores the chosen level before asking for the board's scene. The way out also
 * destroys the objects that last from scene to scene.
 */
#include "crossword/menus/level_controll.h"

#include "ads/interstitials.h"
#include "crossword/rules/constants.h"
#include "crossword/rules/prefs.h"
#include "platform/core/strings.h"
#include "platform/scene/world.h"
#include "platform/services/settings.h"
#include "services/transition_manager.h"
#include "theme/level_grid.h"
#include "toolkit/audio/sfx_sound.h"

namespace hm::crossword {

void LevelControll::onStart() {
    using enum theme::LevelState;
    const int frontier = Prefs::UnlockedLevel();
    for (int level = 0; level < Const::TOTAL_LEVEL; ++level) {
        Node& tile = AllBtnsParent->child(level);
        // With the frontier at 3, levels 0 to 2 are done, 3 is open and the rest are locked; 0 to
        // 3 can be pressed.
        theme::showLevelState(tile, level < frontier ? Done : level == frontier ? Open : Locked);
        tile.get<Button>()->setEnabled(level <= frontier);
    }
    AllBtnsParent->getAbove<ScrollView>()->centreOn(AllBtnsParent->child(Prefs::CurrentLevel()));
}

void LevelControll::showBoardBackground() {
    if (const std::string path = settings().getString(Prefs::kBackground, ""); !path.empty())
        bg->sprite = path;
}

void LevelControll::OnLevel_btnClicked() {
    SFXsound::PlaySound("back button");
    // Tile names count from 1 and levels from 0, so a name with 5 in it chooses level 4.
    Prefs::SetCurrentLevel(numberInName(pointerEvents().selected()->name).value() - 1);
    goToScene(scene_index::kCrosswordBoard);
}

void LevelControll::OnclickBackBtn() {
    LoadInterstitialAds::LoadInterstitial(false);
    SFXsound::PlaySound("back button");
    BackToHome1();
    goToScene(scene_index::kGameSelection);
}

void LevelControll::BackToHome1() {
    for (const std::string& name : DestroyList1)
        if (Node* object = world().find(name)) object->destroy();
}

}  // namespace hm::crossword
