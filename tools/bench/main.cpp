// Measures the game against its targets, most of them relative to a bare window measured in the same run.
// It exits with 0 whether or not they are met: a busy machine misses them, and that is no fault of the code.
#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "tools/bench/figures.h"

using namespace hm::bench;

namespace {

// One line of the verdict. Lower is better throughout: a figure is met when measured is at most
// target.
struct Row {
    std::string figure;
    double measured, target;
    const char* unit;
};

// Sets each figure beside its target. Frame and launch targets are multiples of the floor's and
// the memory target is the floor's plus 100 MB, so they move with the machine; the rest are fixed.
// With a floor frame of 0.5 ms, a whole frame may take 2 ms.
std::vector<Row> judge(const Floor& floor, const Tour& tour, const RealGame& game) {
    constexpr double kHeapNoise = 1;  // megabytes
    // The member pointer picks the figure to compare and then reads it from the slowest scene,
    // whose name goes into the label. The tour must hold at least one scene, since the result of
    // max_element is dereferenced unchecked.
    const auto worst = [&](const char* figure, double SceneFigures::*field, double target) {
        const SceneFigures& scene = *std::ranges::max_element(tour.scenes, {}, field);
        return Row{fmt::format("{} (worst: {})", figure, scene.scene), scene.*field, target, "ms"};
    };
    return {worst("own work a frame, p99", &SceneFigures::ownWork, 1),
            worst("a whole animated frame", &SceneFigures::wholeFrame, 4 * floor.frame),
            {"launch to the first frame", game.launch, 2 * floor.launch, "ms"},
            worst("opening a scene", &SceneFigures::opening, 50),
            {"peak memory", std::max(tour.peakMemory, game.memory), floor.memory + 100, "MB"},
            {"heap growth over 500 levels", tour.growth, kHeapNoise, "MB"},
            {"a still menu", game.stillMenuPercent, 2, "% of a core"}};
}

// Takes the same parameters as printJson, because main chooses between the two through one
// function pointer type.
void printTable(const Floor& floor, const Tour& tour, const std::vector<Row>& rows) {
    fmt::print("{} x {}, {} renderer. The floor: launch {:.0f} ms, frame {:.2f} ms, {:.0f} MB.\n\n",
               tour.width, tour.height, tour.renderer, floor.launch, floor.frame, floor.memory);
    fmt::print("{:<20}{:>12}{:>16}{:>16}\n", "scene (ms)", "opening", "own work p99", "whole frame");
    for (const SceneFigures& s : tour.scenes)
        fmt::print("{:<20}{:>12.1f}{:>16.3f}{:>16.2f}\n", s.scene, s.opening, s.ownWork, s.wholeFrame);
    fmt::print("\n{:<52}{:>10}{:>10}\n", "figure", "measured", "target");
    for (const Row& row : rows)
        fmt::print("{:<52}{:>10.2f}{:>10.2f}  {:<12}{}\n", row.figure, row.measured, row.target, row.unit,
                   row.measured <= row.target ? "met" : "MISSED");
}

void printJson(const Floor& floor, const Tour& tour, const std::vector<Row>& rows) {
    // nlohmann::json makes an object of a list of pairs that each begin with a string. The lists
    // below rely on this too.
    nlohmann::json report{{"width", tour.width}, {"height", tour.height}, {"renderer", tour.renderer}};
    report["floor"] = {{"launchMs", floor.launch}, {"frameMs", floor.frame}, {"memoryMb", floor.memory}};
    // The key is null at first, and the first push_back turns it into an array.
    for (const SceneFigures& s : tour.scenes)
        report["scenes"].push_back({{"scene", s.scene},
                                    {"openingMs", s.opening},
                                    {"ownWorkP99Ms", s.ownWork},
                                    {"wholeFrameMs", s.wholeFrame}});
    for (const Row& row : rows)
        report["figures"].push_back({{"figure", row.figure},
                                     {"measured", row.measured},
                                     {"target", row.target},
                                     {"unit", row.unit},
                                     {"met", row.measured <= row.target}});
    fmt::print("{}\n", report.dump(2));
}

// Replaces this process with xvfb-run, which starts the same command with DISPLAY set, so the
// second run does not come here again.
void startAgainOnAVirtualDisplay(int argc, char** argv) {
    // With -noreset the server keeps going when its last client leaves, as happens between the
    // tour's window and the floor's.
    std::vector<const char*> command{"xvfb-run", "--auto-servernum",
                                     "--server-args=-screen 0 1000x1200x24 -noreset"};
    // The extra entry is argv[argc], the null pointer that must end execvp's list. With --json
    // given, the program, the flag and the null are copied.
    command.insert(command.end(), argv, argv + argc + 1);
    execvp(command[0], const_cast<char**>(command.data()));
    // Reached only if execvp failed, since on success it does not return.
    throw std::runtime_error("there is no display, and xvfb-run is not installed");
}

}  // namespace

int main(int argc, char** argv) try {
    bool json = false;
    CLI::App commandLine("Measures Hallowmere's speed and memory. Without a display it makes a virtual one.");
    commandLine.add_flag("--json", json, "Print the figures as JSON");
    // The macro returns from main for --help or a bad argument, so neither needs a display.
    CLI11_PARSE(commandLine, argc, argv);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) startAgainOnAVirtualDisplay(argc, argv);

    // Both variables must be set before the tour starts SDL. The child processes inherit them, so
    // the floor and the game run under the same conditions.
    setenv("SDL_RENDER_VSYNC", "0", 1);     // a frame's cost, not the display's rate
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // the music is mixed, but not heard
    // The tour comes first because the floor's window takes its size, so that both fill the same
    // number of pixels.
    const Tour tour = takeTour();
    const Floor floor = measureFloor(tour.width, tour.height);
    (json ? printJson : printTable)(floor, tour, judge(floor, tour, measureRealGame()));
} catch (const std::runtime_error& error) {
    fmt::print(stderr, "The benchmark failed: {}\n", error.what());
    return 1;
}
