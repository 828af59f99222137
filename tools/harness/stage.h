// The real runtime without a window, on a virtual clock, worked by presses on real pixels. The driver and
// the tests both play the game through it. Settings, files, content, renderer and HTTP are real; what would
// reach the outside world is recorded. A step that cannot be taken throws std::runtime_error.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>

#include "platform/runtime/runtime.h"
#include "tools/harness/recording/recording.h"

namespace hm::harness {

struct StageOptions {
    std::filesystem::path dataFolder;
    Config config;
    Screen screen;
    uint64_t seed = 1;

    // Runs before the first frame of the first run, to store the settings of a player under way.
    std::function<void()> prepare;
};

class Stage {
public:
    static constexpr double kFrame = 1.0 / 120;

    // Given the fresh services of each run, adds the scenes and asks for the first.
    using Start = std::function<void(Services&)>;

    // It begins with one frame run.
    Stage(StageOptions options, Start start);
    ~Stage();

    // Quits and starts again on the same data folder.
    void restart();

    void frame();
    void wait(double seconds);
    // False when `condition` still does not hold after `limit` seconds.
    bool waitUntil(const std::function<bool()>& condition, double limit = 10);

    // One pointer event and one frame each.
    void down(Vec2 pixel);
    void move(Vec2 pixel);
    void up();

    void tap(Vec2 pixel);
    // Scrolls the topmost active object of that name into view, and taps its centre.
    void tap(std::string_view name);
    // Presses on the first point, jumps to each of the others in turn, and lets go.
    void drag(std::span<const Vec2> pixels);
    void wheel(Vec2 pixel, float notches);
    void type(std::string text);
    void back();
    void pause() { runtime_->setPaused(true); }
    void resume() { runtime_->setPaused(false); }
    void resize(int width, int height);
    void open(std::string_view scene);
    void shot(const std::filesystem::path& file);

    EventLog& events() { return recording.events; }

    Recording recording;
    StageOptions options;  // read at each restart

    // A long run may take longer frames, as a slow machine would.
    double frameLength = kFrame;

    // Called once each frame is over and its settings are stored.
    std::function<void()> afterFrame;

    // While set, virtual time stands still until every request has been answered and background work is done.
    bool waitsForNetwork = true;

private:
    void launch();
    void stop();

    Start start_;
    std::unique_ptr<Services> services_;
    std::optional<Runtime> runtime_;
};

}  // namespace hm::harness
