// The figures that need a process of their own: the floor's, and the real game's launch and idling.
#include <fmt/format.h>

#include <filesystem>
#include <thread>

#include "platform/desktop/folders.h"
#include "tests/journeys/journey.h"
#include "tools/bench/child.h"
#include "tools/bench/figures.h"

namespace hm::bench {
namespace {

using namespace std::chrono_literals;

// Must match the text the programs write to standard error, or awaitLine reads on until the
// program ends.
constexpr const char* kFirstFrame = "First frame shown";

// Follows the link to this running program and swaps the file name, so the other programs are
// found beside it from any working folder.
std::string program(const char* name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

// Each of the nine launches is a new process, timed from before it is started. Its time is taken
// before the Child's destructor runs, so ending it costs nothing. The median is the fifth of the
// sorted times, as 8 * 50 / 100 is 4.
double medianLaunch(const std::vector<std::string>& command) {
    std::vector<double> launches(9);
    for (double& launch : launches) {
        const Stopwatch watch;
        Child child(command);
        child.awaitLine(kFirstFrame);
        launch = watch.milliseconds();
    }
    return percentile(launches, 50);
}

}  // namespace

Floor measureFloor(int width, int height) {
    const std::vector<std::string> command{program("hallowmere-floor"), std::to_string(width),
                                           std::to_string(height),
                                           desktop::findAssetsFolder() / "Menus/dusk.jpg", "600"};
    const double launch = medianLaunch(command);
    Child child(command);
    // The floor waits after writing this line, so it is still alive when its peak memory is read.
    const double frame = std::stod(child.awaitLine("Median frame "));
    return {launch, frame, peakMegabytes(child.id())};
}

RealGame measureRealGame() {
    const test::TempFolder folder;
    // All ten runs share this one temporary data folder.
    const std::vector<std::string> command{program("hallowmere"), "--data-dir", folder.path()};
    const double launch = medianLaunch(command);

    // Once the intro is over, the home screen stands still with its music playing.
    constexpr auto kWatched = 5s;
    Child child(command);
    std::this_thread::sleep_for(6s);
    const double before = child.cpuSeconds();
    std::this_thread::sleep_for(kWatched);
    // Processor seconds over seconds watched: 0.1 in 5 is 2 percent of one core. Work on several
    // threads adds up.
    return {launch, peakMegabytes(child.id()), 100 * (child.cpuSeconds() - before) / kWatched.count()};
}

}  // namespace hm::bench
