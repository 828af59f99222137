/*
 * Starts the board screen and ends it with the win dialog. onStart resets the shared cells, loads
 * the level record into the wheel and then the board, and fills in the title, costs and counters.
 * The board reports back through OnComplete, possibly during onStart itself when the restored
 * board is already full. The win dialog follows after a short delay, with the backdrop fading in
 * behind it.
 */
#include "crossword/play/main_controller.h"

#include "crossword/pictures/puzzle_controller.h"
#include "crossword/pictures/xml_loader.h"
#include "crossword/play/game_state.h"
#include "crossword/play/level_events.h"
#include "crossword/play/pan.h"
#include "crossword/play/word_region.h"
#include "crossword/rules/allowance.h"
#include "crossword/rules/level_loader.h"
#include "services/rate_us.h"
#include "theme/widgets.h"
#include "toolkit/control/config_controller.h"
#include "toolkit/dialogs/dialog_controller.h"
#include "toolkit/timers/timer.h"

namespace hm::crossword {
namespace {

constexpr float kHowToPlayDelay = 0.5f, kWinDelay = 0.7f, kBackdropFade = 0.5f;

Node& showCount(std::string_view buttonName, const Allowance& allowance) {
    Node& button = *world().find(buttonName);
    theme::badgeText(button.child(0)).text = std::to_string(allowance.left());
    button.child(1).setActive(allowance.left() == 0);
    return button;
}

}  // namespace

void MainController::onCreate() {
    BaseController::onCreate();
    instance = this;
}

void MainController::onStart() {
    BaseController::onStart();
    level = Prefs::CurrentLevel();
    const bool onFrontier = Prefs::IsLastLevel();  // a board that loads full moves the frontier on
    // The map outlives the screen. Cells left from the last board would hold their positions and
    // keep new cells there switched off, so it is emptied before the board loads.
    GameState::mainCells.clear();
    hintCostText->text = std::to_string(ConfigController::Config().hintCost);
    pickBoxCostText->text = std::to_string(ConfigController::Config().pickBoxCost);

    // Without a record the wheel and board are not loaded, but the rest of the screen is still set
    // up. The wheel then has no letters, so LineDrawer ignores presses.
    if (const auto record = Talvren::Utils::Load(level)) {
        gameLevel = *record;
        Pan::instance->Load(gameLevel);
        WordRegion::instance->Load(gameLevel);
    }
    if (level == 0) offerHowToPlay();
    XmlLoader::parseXmlFile();

    LevelNO->text = levelTitle();
    // The backdrop starts transparent, which gives showWin a fade from 0 to 1.
    bgForPuzzle->get<Image>()->color.a = 0;
    logLevelEvent("Crossword Level opened");
    SethintData();
    if (onFrontier) settings().setInt(Prefs::kFrontierPicture, PuzzleController::ImageNo);
    RateUsController::LoadRateUsDialog();
}

void MainController::offerHowToPlay() {
    // Only the stored value "Not" leads to the offer; an absent key reads as empty and is passed
    // over. "Done" is written as the dialog opens, not when the timer is set.
    if (settings().getString(Prefs::kTutorial, "") != "Not") return;
    Timer::Schedule(*this, kHowToPlayDelay, [] {
        settings().setString(Prefs::kTutorial, "Done");
        DialogController::instance->ShowDialog(DialogType::HowtoPlay, DialogShow::REPLACE_CURRENT);
    });
}

void MainController::SethintData() {
    showCount("Hint", kHints);
    Node& pickBox = showCount("PickBox", kTapsToReveal);
    // An armed tap-to-reveal carries over between levels, so the colour comes from the shared flag
    // at each refresh, the one in onStart included.
    pickBox.get<Image>()->color = GameState::enablePickBox ? theme::kGold : theme::kPaper;
}

void MainController::OnComplete() {
    // exchange returns the earlier value, so only the first call schedules the win dialog and
    // repeated reports do nothing.
    if (!std::exchange(isGameComplete, true)) Timer::Schedule(*this, kWinDelay, [this] { showWin(); });
}

void MainController::showWin() {
    logLevelEvent("Crossword Level completed");
    DialogController::instance->ShowDialog(DialogType::Win, DialogShow::REPLACE_CURRENT);
    tween::fadeTo(*bgForPuzzle->setActive(true).get<Image>(), 1, kBackdropFade);
}

}  // namespace hm::crossword
