#include "app/scene_list.h"

#include <map>

#include "crossword/scenes/scenes.h"
#include "platform/scene/scenes.h"
#include "sentence/scenes/scenes.h"
#include "shell/screens/game_faces.h"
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

const GameFace* gameOfScene(std::string_view scene) {
    static const std::map<std::string_view, const GameFace*> kGames{
        {"Cat_selection", &kVersesFace},       {"Sub_Cat", &kVersesFace},
        {"MainGamePlay", &kVersesFace},        {"RandomPath", &kVersesFace},
        {"Latticor_1", &kCrosswordFace},       {"Latticor_2", &kCrosswordFace},
        {"Latticor_Gallery", &kCrosswordFace}, {"WordSearch_Home", &kWordSearchFace},
        {"WordSearch", &kWordSearchFace},      {"WordSearch_Levels", &kWordSearchFace},
        {"LevelSelect_Scene", &kSentenceFace}, {"Gameplay_Scene", &kSentenceFace},
        {"QTN_Cat_selection", &kSentenceFace}, {"QTN_Sub_Cat", &kSentenceFace},
    };
    const auto game = kGames.find(scene);
    return game != kGames.end() ? game->second : nullptr;
}

}  // namespace hm::app
