/*
 * Keeps one table that ties a scene's name to the function that builds it and to the game it
 * belongs to. addScenes() registers the rows, and gameOfScene() searches the same rows, so a scene
 * added here is known to both.
 */
#include "app/scene_list.h"

#include <algorithm>
#include <array>

#include "crossword/scenes/scenes.h"
#include "platform/scene/scenes.h"
#include "sentence/scenes/scenes.h"
#include "shell/game_faces.h"
#include "shell/scenes/scenes.h"
#include "verse/scenes/scenes.h"
#include "wordsearch/scenes/scenes.h"

namespace hm::app {
namespace {

struct Listed {
    const char* name;
    void (*build)(Scene&);
    const GameFace* game;  // none for the menus that all the games share
};

// In the order of scene_index.h; those after "GameSelection" are loaded by name only.
constexpr std::array kScenes{
    Listed{"HomeScene", buildHome, nullptr},

    Listed{"Cat_selection", verse::buildCategoryList, &kVersesFace},
    Listed{"Sub_Cat", verse::buildLevelList, &kVersesFace},
    Listed{"MainGamePlay", verse::buildBoard, &kVersesFace},
    Listed{"RandomPath", verse::buildPathMap, &kVersesFace},

    Listed{"Latticor_1", crossword::buildBoard, &kCrosswordFace},
    Listed{"Latticor_2", crossword::buildLevelMap, &kCrosswordFace},
    Listed{"Latticor_Gallery", crossword::buildGallery, &kCrosswordFace},

    Listed{"WordSearch", wordsearch::buildBoard, &kWordSearchFace},
    Listed{"WordSearch_Levels", wordsearch::buildLevelMap, &kWordSearchFace},

    Listed{"Gameplay_Scene", sentence::buildGameplay, &kSentenceFace},
    Listed{"QTN_Cat_selection", sentence::buildCategoryList, &kSentenceFace},
    Listed{"QTN_Sub_Cat", sentence::buildLevelGrid, &kSentenceFace},

    Listed{"GameSelection", buildGameSelection, nullptr},

    Listed{"WordSearch_Home", wordsearch::buildHomeScreen, &kWordSearchFace},

    Listed{"LevelSelect_Scene", sentence::buildHome, &kSentenceFace},
};

}  // namespace

void addScenes() {
    // Registers in table order. A row put in near the top would shift all that follow, so a scene
    // that is loaded by name only belongs at the end.
    for (const Listed& scene : kScenes) scenes().add({scene.name, scene.build});
}

const GameFace* gameOfScene(std::string_view name) {
    // Compares the text, case included, and not the pointers. An unknown name gives null just as a
    // shared menu does, so callers cannot tell the two apart.
    const auto scene = std::ranges::find(kScenes, name, &Listed::name);
    return scene != kScenes.end() ? scene->game : nullptr;
}

}  // namespace hm::app
