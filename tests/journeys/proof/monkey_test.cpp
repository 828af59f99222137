// A monkey taps, drags, presses back, pauses and resizes at random, whatever the game is in the middle of.
// The game must neither crash nor trap it. MONKEY_EVENTS and MONKEY_SEED give a longer or another run.
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "platform/services/device.h"
#include "platform/ui/input.h"
#include "platform/ui/view.h"
#include "tests/journeys/proof/players.h"
#include "tests/journeys/proof/way_out.h"
#include "tests/support/loopback_server.h"

namespace hm::test {
namespace {

int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? parseInt(value).value() : fallback;
}

class Monkey {
public:
    Monkey(Journey& game, uint64_t seed) : game_(game), random_(seed) {}

    void act() {
        game_.frameLength = random_.pick(std::array{1 / 120., 1 / 30., 0.1});
        int roll = random_.below(1000);
        const auto chance = [&roll](int inAThousand) { return (roll -= inAThousand) < 0; };

        if (chance(300)) return pressAButton();
        if (chance(90)) return game_.tap(anywhere());
        if (chance(80)) return game_.down(anywhere());
        if (chance(160)) return game_.move(anywhere());
        if (chance(70)) return game_.up();
        if (chance(40)) return game_.drag(std::array{anywhere(), anywhere(), anywhere(), anywhere()});
        if (chance(15)) return game_.wheel(anywhere(), random_.real(-9, 9));
        if (chance(15)) return game_.back();
        if (chance(4)) return game_.pause();
        if (chance(30)) return game_.resume();
        if (chance(10)) return game_.resize(random_.between(324, 1600), random_.between(576, 1400));
        if (chance(5)) return game_.type("é@ab.cd");
        if (chance(10)) return drawScreen(drawn_);
        if (chance(3)) return game_.open(random_.pick(scenes().list()).name);
        if (chance(20)) return tryToWin();
        game_.frameLength = 0.1;
        game_.wait(chance(6) ? 6 : random_.real(0, 1));
    }

private:
    Vec2 anywhere() {
        return Vec2(random_.real(-0.05f, 1.05f), random_.real(-0.05f, 1.05f)) * world().screen.size();
    }

    void pressAButton() {
        const auto buttons = reachableButtons();
        if (!buttons.empty()) game_.tap(centreOf(*random_.pick(buttons)));
    }

    // Chance alone would never reach the screens behind a solved level. The players expect an undisturbed
    // board and give up on any other, which is no fault of the game.
    void tryToWin() try {
        game_.frameLength = 0.1;
        solveLevel(game_);
    } catch (const std::runtime_error&) {
    }

    Journey& game_;
    Random random_;
    DrawList drawn_;
};

// Each run lives in a different world: plain; with every host; with ads and saving that fail; with consent.
Config worldFor(int run, const LoopbackServer& server) {
    Config config;
    auto& hosts = config.hosts;
    if (run == 1)
        hosts.site = hosts.store = hosts.survey = hosts.promo = hosts.templateServer = server.address();
    if (run == 2) {
        config.ads.failure = AdFailure::Show;
        config.gallery.permission = Permission::ShouldAsk;
        config.device.permissionAnswer = PermissionAnswer::DenyForGood;
    }
    config.consent.required = run == 3;
    return config;
}

struct MonkeyRun : testing::TestWithParam<int> {};

TEST_P(MonkeyRun, NeitherCrashesNorIsTrapped) {
    constexpr int kEventsBetweenTripsHome = 500;
    const int events = fromEnvironment("MONKEY_EVENTS", 5000);
    const uint64_t seed = fromEnvironment("MONKEY_SEED", 1) * 4 + GetParam();
    fmt::print(stderr, "MONKEY_SEED={}\n", seed / 4);  // first, since a crash prints nothing of ours

    const LoopbackServer server;
    Journey game({.config = worldFor(GetParam(), server), .seed = seed});
    log::setThreshold(log::Level::Error);
    Monkey monkey(game, seed);
    for (int event = 1; event <= events; ++event) {
        monkey.act();
        if (device().quitRequested()) game.restart();
        if (event % kEventsBetweenTripsHome != 0) continue;
        game.resume();
        game.frameLength = 0.05;
        game.up();
        game.waitUntil([] { return !input().hasWaiting(); });
        ASSERT_NO_THROW(goHome(game)) << "after event " << event;
        game.events().take();
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, MonkeyRun, testing::Range(0, 4));

}  // namespace
}  // namespace hm::test
