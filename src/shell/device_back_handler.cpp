/*
 * Turns one press of the back key into one action, chosen from a table by the name of the active
 * scene. The actions either go to a scene, some with a sound or by way of an ad, or call the back
 * method of that scene's controller. A flag shared by the whole process is set when a press is
 * taken and cleared on release, so a key still held when the next scene arrives does not act there
 * too.
 */
#include "shell/device_back_handler.h"

#include "ads/interstitials.h"
#include "crossword/menus/level_controll.h"
#include "platform/scene/scenes.h"
#include "platform/ui/input.h"
#include "sentence/menus/home/home_scene_script.h"
#include "sentence/play/scene_handler.h"
#include "services/transition_manager.h"
#include "shell/exit_popup.h"
#include "toolkit/audio/sfx_sound.h"
#include "verse/menus/path_map.h"
#include "verse/play/board_controls.h"

namespace hm {
namespace {

using namespace scene_index;
using verse::MainGamePlayController;
using verse::RandomLevelController;

// For a screen with a back action of its own.
template <class Controller>
void ask(const Ref<Controller>& controller, void (Controller::*action)()) {
    // A null controller makes the key do nothing, so a scene whose controller has not registered
    // itself needs no check in the table.
    if (controller) ((*controller).*action)();
}

void stepBackTo(int index) {
    SFXsound::PlaySound("back button");
    goToScene(index);
}

// `act` is a plain function pointer, so the lambdas in the table cannot capture; they reach their
// controllers through static instances.
struct BackAction {
    std::string_view scene;
    void (*act)();
};

// A scene that is not listed ignores the key.
constexpr BackAction kActions[] = {
    {"HomeScene", offerExit},
    {"GameSelection", [] { goToScene(kHome); }},

    // The verse game.
    {"Cat_selection", [] { stepBackTo(kGameSelection); }},
    {"Sub_Cat",
     [] { ask(MainGamePlayController::MainInstance, &MainGamePlayController::BackToCatFromSubCat); }},
    {"MainGamePlay", [] { ask(MainGamePlayController::MainInstance, &MainGamePlayController::BackToLevel); }},
    {"RandomPath", [] { ask(RandomLevelController::Instance, &RandomLevelController::backtoMain); }},

    // The crossword.
    {"Latticor_2",
     [] {
         if (auto map = crossword::LevelControll::Instance) map->OnclickBackBtn();
     }},
    {"Latticor_1", [] { leaveThroughAdTo(kCrosswordMap); }},

    // The word search.
    {"WordSearch", [] { leaveThroughAdTo(kWordSearchMap); }},
    {"WordSearch_Levels", [] { leaveThroughAdTo(kGameSelection); }},

    // The sentence builder.
    {"Gameplay_Scene",
     [] { ask(sentence::SceneHandler::Instance, &sentence::SceneHandler::GoToHomeScreen); }},
    {"LevelSelect_Scene",
     [] { ask(sentence::HomeSceneScript::Instance, &sentence::HomeSceneScript::goBack); }},
    {"QTN_Sub_Cat", [] { goToScene(kSentenceCategories); }},
    {"QTN_Cat_selection", [] { leaveThroughAdTo(kGameSelection); }},
};

}  // namespace

void DeviceBackHandler::onUpdate() {
    // The exchange runs only while backPressed is true. It sets the flag and returns the old
    // value, so the first frame of a press gets through and later ones stop here.
    if (input().backPressed && !std::exchange(BackBtnDevice, true)) {
        const auto* action = std::ranges::find(kActions, scenes().activeName(), &BackAction::scene);
        if (action != std::end(kActions)) action->act();
    }
    // Tested after the press, so that a press and release within one frame still acts and leaves
    // the flag clear for the next.
    if (input().backReleased) BackBtnDevice = false;
}

}  // namespace hm
