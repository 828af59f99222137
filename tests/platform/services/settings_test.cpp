/*
 * Saves values through the settings services, then restarts, kills or starves the process and
 * checks what can still be read. A TestServices object holds a data folder and the services
 * running on it: close() and restart() take the services down and up over the same folder, and
 * runFrame() ends a frame, the point at which changes reach the disk. Plain and secure settings
 * share one store, so a value written through one can be inspected or tampered with through the
 * other. What the player would be told is collected with takeNotices().
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/desktop/desktop_services.h"
#include "platform/services/files.h"
#include "platform/services/secure_settings.h"
#include "platform/services/startup_error.h"
#include "tests/support/test_services.h"

namespace hm {
namespace {

namespace fs = std::filesystem;
using namespace testing;

constexpr Protection kEnciphered{.encipherValue = true};
constexpr Protection kHidden{.hashKey = true, .encipherValue = true};

// While it lives no file of this process can take a byte, whoever runs the tests.
class FullDisk {
public:
    // SIGXFSZ has to be ignored before the limit falls, because its default action kills the
    // process at the first write over the limit. Once ignored, the write just fails with an error,
    // as it would on a full disk. The signal stays ignored afterwards, since the destructor puts
    // back the limit alone.
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &usual_);
        // The soft limit drops to 0 while the hard limit keeps its value. An ordinary user may not
        // raise a hard limit again, so lowering both would leave the destructor unable to restore
        // the old state.
        const rlimit none{0, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual_); }

private:
    rlimit usual_{};
};

TEST(Settings, ValuesKeepTheirTypesAcrossARestart) {
    test::TestServices run;
    // The length is given because the text holds a zero byte, at which a plain C string would end
    // after 25 bytes. The count is in bytes: 25 up to the semicolon, the zero, a space and two for
    // the é in UTF-8 make 29.
    const std::string awkward("7'); DROP TABLE settings;\0 é", 29);
    settings().setInt("int", -7);
    settings().setFloat("float", 2);
    settings().setString("digits", "7");
    settings().setString("empty", "");
    settings().setString(awkward, awkward);
    settings().setInt("erased", 1);
    // A frame ends between setting and erasing, so the erase has to remove a value that was
    // already handed over, not just drop a pending change.
    run.runFrame();
    settings().erase("erased");
    run.restart();

    EXPECT_EQ(settings().getInt("int", 0), -7);
    EXPECT_EQ(settings().getFloat("float", 0), 2);
    EXPECT_EQ(settings().getString("digits", ""), "7");
    EXPECT_EQ(settings().getString("empty", "default"), "");
    EXPECT_EQ(settings().getString(awkward, ""), awkward);
    EXPECT_FALSE(settings().has("erased"));
    // Types are not converted on reading: "7" was stored as text, so asking for an integer gives
    // the default 3 and not 7.
    EXPECT_EQ(settings().getInt("digits", 3), 3);
    EXPECT_EQ(settings().getString("int", "default"), "default");
    EXPECT_THAT(run->takeNotices(), IsEmpty());
}

TEST(Settings, AKillLosesTheUnfinishedFrameAndNothingElse) {
    test::TestServices run;
    // The services must be down before the child process starts, because the child opens the same
    // folder and a second copy on a folder in use is refused.
    run.close();
    const auto playAndDie = [&] {
        run.restart();
        settings().setInt("level", 2);
        settings().setInt("coins", 20);
        run.runFrame();
        settings().setInt("coins", 30);
        // A save in mid-frame does not make the frame durable: coins must come back as 20, not 30.
        // Level and coins therefore return to the same finished frame.
        settings().save();
        settings().setInt("level", 3);
        std::raise(SIGKILL);
    };
    // The lambda runs in a child process, so the kill spares the test itself. The parent then sees
    // just what the child left on disk.
    EXPECT_EXIT(playAndDie(), KilledBySignal(SIGKILL), "");

    run.restart();
    EXPECT_EQ(settings().getInt("level", 0), 2);
    EXPECT_EQ(settings().getInt("coins", 0), 20);
}

TEST(Settings, AFrameThatChangesNothingWritesNothing) {
    test::TestServices run;
    settings().setInt("level", 2);
    run.runFrame();
    const std::string log = run.folder.read("settings.db-wal");
    // An empty log would make the comparison below pass without proving anything.
    ASSERT_FALSE(log.empty());

    // Both calls leave the store as it was: the value is already 2 and the erased key does not
    // exist. The log must then stay the same to the byte.
    settings().setInt("level", 2);
    settings().erase("absent");
    run.runFrame();
    EXPECT_TRUE(run.folder.read("settings.db-wal") == log);
}

TEST(Settings, ADamagedFileIsSetAsideAndTheGameSaysSo) {
    test::TestServices run;
    for (int i = 0; i < 1000; ++i) settings().setInt("key" + std::to_string(i), i);
    run.close();
    const std::string sound = run.folder.read("settings.db");
    std::string scribbled = sound;
    std::fill(scribbled.begin() + scribbled.size() / 2, scribbled.end(), 'x');

    // Three kinds of damage: no database at all, one cut in half, and one with an intact beginning
    // but a scribbled second half. The order matters, because the copies set aside pile up in the
    // folder and the names count on from one case to the next.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(5000, 'x'), "settings.db.damaged"},
        {sound.substr(0, sound.size() / 2), "settings.db.damaged-2"},
        {scribbled, "settings.db.damaged-3"},
    };
    for (const auto& [damaged, keptAs] : cases) {
        run.close();
        run.folder.write("settings.db", damaged);
        run.restart();
        EXPECT_THAT(run->takeNotices(), ElementsAre(HasSubstr(keptAs)));
        EXPECT_TRUE(run.folder.read(keptAs) == damaged) << keptAs;
        // The replacement starts empty, without keys rescued from the damaged file. The level set
        // next shows that it can be written and survives a restart.
        EXPECT_FALSE(settings().has("key1"));

        settings().setInt("level", 2);
        run.restart();
        EXPECT_EQ(settings().getInt("level", 0), 2);
    }
}

TEST(Settings, AFullDiskIsReportedOnceAndNothingIsLostWhenRoomComesBack) {
    test::TestServices run;
    files().write("note.txt", "old");
    {
        const FullDisk full;
        // Three frames in a row fail to save, yet a single notice is expected below.
        for (int level = 1; level <= 3; ++level) {
            settings().setInt("level", level);
            run.runFrame();
        }
        EXPECT_FALSE(files().write("note.txt", "new"));
    }
    EXPECT_THAT(run->takeNotices(), ElementsAre(HasSubstr("cannot be saved")));
    EXPECT_EQ(files().read("note.txt"), "old");

    // The change to coins gives the next frame something to write. Level 3, which failed to reach
    // the disk earlier, must go out with it.
    settings().setInt("coins", 5);
    run.runFrame();
    run.restart();
    EXPECT_EQ(settings().getInt("level", 0), 3);
}

TEST(Settings, ProgressIsStillReadWhenTheGameStartsOnAFullDisk) {
    test::TestServices run;
    settings().setInt("level", 40);
    run.close();
    {
        const FullDisk full;
        // The start itself happens on the full disk, while the reads come after room has returned.
        // A failed write must not be mistaken for a damaged file, or the stored level 40 would be
        // set aside.
        run.restart();
    }
    EXPECT_EQ(settings().getInt("level", 0), 40);
    EXPECT_THAT(run->takeNotices(), ElementsAre(HasSubstr("cannot be saved")));
    EXPECT_THAT(run.folder.contents(), Not(Contains(HasSubstr("damaged"))));
}

TEST(Settings, ADataFolderThatCannotBeMadeStillLetsTheGameRun) {
    const test::TempFolder folder;
    // A folder cannot be made beneath a regular file, so this path fails for any user. The values
    // then live in memory for as long as the services do.
    const auto services = desktop::makeServices(folder.write("file", "") / "data", {});
    services->secureSettings->setInt("coins", 11, kEnciphered);
    services->endFrame();
    EXPECT_EQ(services->secureSettings->getInt("coins", 10, kEnciphered), 11);
    EXPECT_THAT(services->takeNotices(), ElementsAre(HasSubstr("cannot be saved")));
}

TEST(Settings, ASecondCopyOnTheSameFolderIsRefused) {
    test::TestServices run;
    EXPECT_THAT([&] { desktop::makeServices(run.folder.path(), {}); },
                ThrowsMessage<StartupError>(HasSubstr("already running")));
}

TEST(SecureSettings, HidesOnlyWhatItIsAskedTo) {
    test::TestServices run;
    // The empty word and the one with punctuation check that the borders between words survive
    // storage.
    const std::vector<std::string> words = {"grace", "", "3:16|a"};
    secureSettings().setBool("sound_enabled", true);
    secureSettings().setDouble("gift_time", 1743671107.125);
    secureSettings().setInt("coins", 123456789, kEnciphered);
    secureSettings().setStrings("words", words, kHidden);
    run.restart();

    EXPECT_EQ(settings().getInt("sound_enabled", 0), 1);
    EXPECT_EQ(settings().getString("gift_time", ""), "1743671107.125");
    EXPECT_EQ(secureSettings().getInt("coins", 10, kEnciphered), 123456789);
    EXPECT_EQ(secureSettings().getStrings("words", kHidden), words);
    // With kEnciphered the key stays readable and the value is hidden; with kHidden the name
    // "words" must be missing from the file as well.
    EXPECT_TRUE(settings().has("coins"));
    EXPECT_THAT(run.folder.read("settings.db"),
                Not(AnyOf(HasSubstr("123456789"), HasSubstr("words"), HasSubstr("grace"))));
    EXPECT_EQ(fs::status(run.folder / "settings.key").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(SecureSettings, AValueThatDoesNotDecipherReadsAsItsDefault) {
    test::TestServices run;
    secureSettings().setInt("score", 999, kEnciphered);
    secureSettings().setInt("coins", 50, kEnciphered);
    const std::string sealed = settings().getString("coins", "");
    std::string altered = sealed;
    // Swapping the last character between '0' and '1' guarantees a real change whatever it was.
    altered.back() = altered.back() == '0' ? '1' : '0';

    // The last entry is a properly sealed value, but sealed for "score". Its refusal shows that
    // sealed text is tied to its key, so 999 points cannot be copied over as 999 coins.
    for (const SettingValue& forged :
         std::vector<SettingValue>{999, "999", altered, sealed.substr(2), *settings().get("score")}) {
        settings().set("coins", forged);
        EXPECT_EQ(secureSettings().getInt("coins", 10, kEnciphered), 10);
    }

    // The good sealed text goes back first, so that the unusable key file is the one reason left
    // for getting the default.
    settings().setString("coins", sealed);
    run.folder.write("settings.key", "short");
    run.restart();
    EXPECT_EQ(secureSettings().getInt("coins", 10, kEnciphered), 10);
    EXPECT_EQ(run.folder.read("settings.key.damaged"), "short");
}

}  // namespace
}  // namespace hm
