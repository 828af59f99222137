// The figures that are taken while playing. The game runs on the harness's virtual clock, as fast as it can.
#include <malloc.h>
#include <unistd.h>

#include "platform/desktop/window/window.h"
#include "platform/ui/view.h"
#include "tests/journeys/verse/player.h"
#include "tools/bench/child.h"
#include "tools/bench/figures.h"

namespace hm::bench {
namespace {

using namespace test;

constexpr int kFramesAScene = 1200, kFramesADrag = 200;
constexpr int kWarmUpLevels = 100, kLevels = 500;

void show(desktop::Window& window, DrawList& list) {
    window.invalidate();
    window.present(list);
}

// A finger that circles from the first letter of a board, or else sweeps up and down a list. It is let go
// off the screen, so that it presses no button.
void dragOneFrame(Journey& game, int frame) {
    const int step = frame % kFramesADrag;
    const Vec2 screen = world().screen.size();
    if (step == 0) {
        const std::array letters{"BLOCK_1", "Letter_1", "w1"};
        const auto letter = std::ranges::find_if(letters, isShown);
        return game.down(letter != letters.end() ? centreOf(*letter) : screen / 2.f);
    }
    if (step == kFramesADrag - 2) return game.move(Vec2(-1));
    if (step == kFramesADrag - 1) return game.up();
    game.move(screen * (Vec2(0.5f, 0.62f) + Vec2(0.26f, 0.2f) * unitAt(frame * 3.f)));
}

// A first visit greets the player with help or terms; they are answered, so that the drags reach the game.
void answerFirstVisit(Journey& game) {
    for (const auto& [panel, button] : {std::pair{"HowToPlayDialog", "GotIt"},
                                        {"TutorialPopup", "TutorialOk"},
                                        {"TermsPopUp", "ToggleBtn"},
                                        {"TermsPopUp", "ContinueBtn"}})
        if (isShown(panel)) {
            game.tap(button);
            game.wait(1);
        }
}

SceneFigures measureScene(Journey& game, desktop::Window& window, const std::string& scene) {
    DrawList list;
    const double opening = millisecondsOf([&] {
        game.open(scene);
        drawScreen(list);
        show(window, list);
    });
    game.wait(5);
    game.closeInterruptions();
    answerFirstVisit(game);

    std::vector<double> ownWork, wholeFrames;
    for (int frame = 0; frame < kFramesAScene; ++frame) {
        const Stopwatch watch;
        dragOneFrame(game, frame);
        drawScreen(list);
        ownWork.push_back(watch.milliseconds());
        show(window, list);
        wholeFrames.push_back(watch.milliseconds());
    }
    game.wait(2);
    return {scene, opening, percentile(ownWork, 99), percentile(wholeFrames, 50)};
}

// The least of several levels, since the pictures held differ from one level to the next.
double heapAfterPlaying(VerseJourney& game, desktop::Window& window, int levels) {
    constexpr int kLevelsCompared = 30;
    double least = 1e9;
    DrawList list;
    for (int left = levels; left > 0; --left) {
        for (bool solved : {false, true}) {
            if (solved) game.player.solve();
            drawScreen(list);
            show(window, list);
        }
        game.player.next();
        game.events().take();
        const auto heap = mallinfo2();
        if (left <= kLevelsCompared) least = std::min(least, (heap.uordblks + heap.hblkhd) / 1048576.0);
    }
    return least;
}

}  // namespace

Tour takeTour() {
    desktop::Window window("Hallowmere benchmark");
    Tour tour{window.rendererName(), window.screen().width, window.screen().height};
    VerseJourney game({{"PathUnlockCount", 1600}});
    game.resize(tour.width, tour.height);

    // The renderer prepares itself in its first frame, which is the launch's cost and not a scene's.
    DrawList first;
    drawScreen(first);
    show(window, first);
    for (const SceneEntry& scene : scenes().list())
        tour.scenes.push_back(measureScene(game, window, scene.name));

    game.open("GameSelection");
    game.wait(1);
    game.closeInterruptions();
    game.player.launch("Play_Path");
    const double before = heapAfterPlaying(game, window, kWarmUpLevels);
    tour.growth = heapAfterPlaying(game, window, kLevels) - before;
    tour.peakMemory = peakMegabytes(getpid());
    return tour;
}

}  // namespace hm::bench
