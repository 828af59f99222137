#include "app/scene_list.h"

#include "crossword/scenes/scenes.h"
#include "platform/scene/scenes.h"
#include "sentence/scenes/scenes.h"
#include "shell/screens/scenes/scenes.h"
#include "verse/scenes/scenes.h"
#include "wordsearch/scenes/scenes.h"

namespace hm::app {

// In the order of scene_index.h; those after "GameSelection" are loaded by name only.
void addScenes() {
    scenes().add({"HomeScene", buildHome});

    scenes().add({"Cat_selection", verse::buildCategoryList});
    scenes().add({"Sub_Cat", verse::buildLevelList});
    scenes().add({"MainGamePlay", verse::buildBoard});
    scenes().add({"RandomPath", verse::buildPathMap});

    scenes().add({"Latticor_1", crossword::buildBoard});
    scenes().add({"Latticor_2", crossword::buildLevelMap});
    scenes().add({"Latticor_Gallery", crossword::buildGallery});

    scenes().add({"WordSearch", wordsearch::buildBoard});
    scenes().add({"WordSearch_Levels", wordsearch::buildLevelMap});

    scenes().add({"Gameplay_Scene", sentence::buildGameplay});
    scenes().add({"QTN_Cat_selection", sentence::buildCategoryList});
    scenes().add({"QTN_Sub_Cat", sentence::buildLevelGrid});

    scenes().add({"GameSelection", buildGameSelection});

    scenes().add({"WordSearch_Home", wordsearch::buildHomeScreen});

    scenes().add({"LevelSelect_Scene", sentence::buildHome});
}

}  // namespace hm::app
