/*
 * Plays the game one frame at a time. Input methods queue events and then call frame(), which
 * settles outstanding work, advances the recorded clock and runs the runtime. launch() and stop()
 * build and tear down the services and runtime, while the recording belongs to the stage and
 * carries its events and time across restarts.
 */
#include "tools/harness/stage.h"

#include <fstream>
#include <thread>

#include "platform/desktop/desktop_services.h"
#include "platform/scene/scenes.h"
#include "platform/services/files.h"
#include "platform/services/http.h"
#include "platform/services/image_codec.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/view.h"
#include "tools/harness/inspection.h"

namespace hm::harness {
namespace {

using Kind = InputEvent::Kind;

// Works outwards from the nearest ancestor, centring the target in each live scroll view that does
// not show all of it. Bounds are measured anew at each level, since centring in an inner view can
// move the target.
void scrollIntoView(const Node& target) {
    for (Node* above = target.parent(); above; above = above->parent()) {
        ScrollView* view = above->get<ScrollView>();
        const Rect wanted = screenBounds(target),
                   shown = screenBounds(*above).within({{0, 0}, world().screen.size()});
        if (view && view->isLive() && wanted.within(shown) != wanted) view->centreOn(target);
    }
}

}  // namespace

Stage::Stage(StageOptions options, Start start) : options(std::move(options)), start_(std::move(start)) {
    launch();
}

Stage::~Stage() {
    stop();
}

void Stage::launch() {
    services_ = desktop::makeServices(options.dataFolder, options.config);
    recording.install(*services_);
    runtime_.emplace(*services_, options.screen, options.seed);
    // Emptied before it is called, so a restart does not run it again.
    if (options.prepare) std::exchange(options.prepare, nullptr)();
    start_(*services_);
    frame();
}

void Stage::stop() {
    // The runtime was built on a reference to the services, so it goes first.
    runtime_.reset();
    services_.reset();
}

void Stage::restart() {
    stop();
    launch();
}

void Stage::frame() {
    // Checked again after each delivery, because handling one answer may send another request.
    while (waitsForNetwork && http().inFlight() > 0) {
        http().waitForActivity(std::chrono::milliseconds(100));
        http().deliver();
    }
    for (; waitsForNetwork && files().unpacking(); std::this_thread::yield()) files().deliver();
    if (waitsForNetwork) backgroundWork().waitForAll();
    // Advanced first, so code run in this frame reads the new time.
    recording.advanceClock(frameLength);
    runtime_->frame(frameLength);
    if (afterFrame) afterFrame();
}

void Stage::wait(double seconds) {
    // Rounds to the nearest frame: at 1/120 s, 0.005 s is 0.6 frames and runs one, while 0.004 s
    // runs none.
    for (auto frames = std::llround(seconds / frameLength); frames > 0; --frames) frame();
}

bool Stage::waitUntil(const std::function<bool()>& condition, double limit) {
    // The condition is tested before the limit, so the last frame still counts and a limit of 0
    // tests once without a frame.
    for (double waited = 0; !condition(); waited += frameLength) {
        if (waited >= limit) return false;
        frame();
    }
    return true;
}

void Stage::down(Vec2 pixel) {
    input().queue({Kind::Press, pixel});
    frame();
}

void Stage::move(Vec2 pixel) {
    input().queue({Kind::Move, pixel});
    frame();
}

void Stage::up() {
    input().queue({Kind::Release});
    frame();
}

void Stage::tap(Vec2 pixel) {
    down(pixel);
    up();
}

void Stage::tap(std::string_view name) {
    const Node& target = object(name);
    scrollIntoView(target);
    // Measured after scrolling, which may have moved the target.
    tap(centreOf(target));
}

void Stage::drag(std::span<const Vec2> pixels) {
    if (pixels.empty()) throw std::runtime_error("a drag needs a point to start from");
    down(pixels.front());
    for (Vec2 pixel : pixels.subspan(1)) move(pixel);
    up();
}

void Stage::wheel(Vec2 pixel, float notches) {
    // The wheel event carries no position, so a move in the same frame puts the pointer there
    // first.
    input().queue({Kind::Move, pixel});
    input().queue({.kind = Kind::Wheel, .wheel = notches});
    frame();
}

void Stage::type(std::string text) {
    input().queue({.kind = Kind::Text, .text = std::move(text)});
    frame();
}

void Stage::back() {
    for (Kind kind : {Kind::BackDown, Kind::BackUp}) {
        input().queue({kind});
        frame();
    }
}

void Stage::resize(int width, int height) {
    // options.screen keeps its old size, which a restart goes back to.
    runtime_->resize(width, height);
    frame();
}

void Stage::open(std::string_view scene) {
    if (!scenes().load(scene)) throw std::runtime_error(fmt::format("no scene is named \"{}\"", scene));
    frame();
}

void Stage::shot(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    // Flushed inside the test so that a late write error is noticed too.
    if (!(out << encodePng(captureScreen()) << std::flush))
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

}  // namespace hm::harness
