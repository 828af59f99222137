// The game is killed again and again in the middle of play, and must come back with all that it had stored.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/core/joined_list.h"
#include "platform/core/random.h"
#include "platform/services/settings.h"
#include "tests/journeys/proof/players.h"

namespace hm::test {
namespace {

// How far each of the five has got.
using Levels = std::array<int, 5>;

Levels storedLevels() {
    const auto firstEntry = [](const char* key) {
        return readJoinedList(settings().getString(key, ""), std::array{0})[0];
    };
    return {firstEntry("LevelCompletString"), settings().getInt("RandomModeCompleteLevel", 1),
            settings().getInt("unlocked_level", 0), settings().getInt("GlimfoldCurrentLevel", 1),
            firstEntry("QTN_LevelsCompleted")};
}

// Plays until it is killed, and after every frame tells the parent what is now stored.
[[noreturn]] void playAndReport(const std::filesystem::path& folder, int round, int pipe) {
    try {
        Journey game({.dataFolder = folder, .seed = static_cast<uint64_t>(round)});
        game.frameLength = 1.0 / 20;
        game.afterFrame = [pipe] {
            const Levels levels = storedLevels();
            if (write(pipe, &levels, sizeof levels) < 0) _exit(1);
        };
        game.reachGameSelection();
        enterGame(game, kLaunchers[round % kLaunchers.size()]);
        while (solveLevel(game)) nextLevel(game);
        for (;;) game.frame();
    } catch (const std::exception& error) {
        fmt::print(stderr, "round {}: {}\n", round, error.what());
    }
    _exit(1);
}

TEST(Killed, TheGameRestartsWithEveryLevelItHadStored) {
    const TempFolder folder;
    Random random(1);
    Levels reported{};
    for (int round = 0; round < 200; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0) playAndReport(folder.path(), round, ends[1]);
        close(ends[1]);

        // The child runs on while its reports are read, so the kill lands anywhere within a frame.
        const auto readReport = [&] { return read(ends[0], &reported, sizeof reported) > 0; };
        for (int frames = random.between(1, 220); frames > 0 && readReport();) --frames;
        kill(child, SIGKILL);
        while (readReport()) continue;
        close(ends[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;

        Journey restarted({.dataFolder = folder.path()});
        ASSERT_THAT(storedLevels(), testing::Pointwise(testing::Ge(), reported)) << "round " << round;
        ASSERT_THAT(restarted.events().names("toast"), testing::IsEmpty());
    }
    EXPECT_THAT(reported, testing::Each(testing::Gt(3))) << "every game got somewhere between the kills";
}

}  // namespace
}  // namespace hm::test
