// What the benchmark measures, and its two tools for measuring.
#pragma once

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace hm::bench {

// Times are in milliseconds and memory in megabytes.
struct Floor {
    double launch = 0, frame = 0, memory = 0;
};

struct SceneFigures {
    std::string scene;
    double opening = 0;
    double ownWork = 0;     // the 99th percentile
    double wholeFrame = 0;  // the median
};

struct Tour {
    std::string renderer;
    int width = 0, height = 0;
    std::vector<SceneFigures> scenes;
    double peakMemory = 0;
    double growth = 0;  // of the heap in use, over the 500 levels
};

struct RealGame {
    double launch = 0, memory = 0;
    double stillMenuPercent = 0;  // of one core
};

class Stopwatch {
public:
    double milliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

template <class Work>
double millisecondsOf(const Work& work) {
    const Stopwatch watch;
    work();
    return watch.milliseconds();
}

inline double percentile(std::vector<double> samples, int percent) {
    std::ranges::sort(samples);
    return samples.at((samples.size() - 1) * percent / 100);
}

// Plays every scene, and then 500 levels, in a window of this process.
Tour takeTour();

// These start the programs beside this one.
Floor measureFloor(int width, int height);
RealGame measureRealGame();

}  // namespace hm::bench
