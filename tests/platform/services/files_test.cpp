/*
 * Exercises file access against real temporary folders: the game's data folder, archives unpacked
 * into it, packaged resources and the picture gallery. Unpacking goes on after unzip() returns, so
 * a test settles the services before it looks at the outcome. Failures are judged by comparing the
 * folder before and after, and a second folder outside shows whether anything escaped.
 */
#include "platform/services/files.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "platform/desktop/album_folders.h"
#include "platform/desktop/asset_folder.h"
#include "tests/support/test_services.h"
#include "tests/support/zip_builder.h"

namespace hm {
namespace {

namespace fs = std::filesystem;
using namespace testing;

TEST(Files, WritesListsAndRemoves) {
    test::TestServices run;
    // The explicit length keeps the zero byte and what follows it, so the test notices any
    // handling as a C string.
    const std::string bytes("a\0b", 3);
    ASSERT_TRUE(files().write("Cache/Icons/one.png", "first, and longer"));
    // The second content is shorter than the first, so a write that did not truncate would leave a
    // tail behind.
    ASSERT_TRUE(files().write("Cache/Icons/one.png", bytes));
    ASSERT_TRUE(files().write("Cache/list.xml", ""));

    EXPECT_EQ(files().read("Cache/Icons/one.png"), bytes);
    EXPECT_THAT(files().list("Cache"), ElementsAre(FieldsAre("Icons", true), FieldsAre("list.xml", false)));
    EXPECT_THAT(files().list(""), ElementsAre(FieldsAre("Cache", true)));
    EXPECT_FALSE(files().write("Cache/Icons", "onto a folder"));
    EXPECT_FALSE(files().write("Cache/list.xml/below", "through a file"));
    // A refused write is reported by its return value alone, without a notice to the player.
    EXPECT_THAT(run->takeNotices(), IsEmpty());
    EXPECT_TRUE(files().remove("Cache"));
    EXPECT_FALSE(files().exists("Cache/list.xml"));
}

TEST(Files, NoPathLeavesTheFolderOrReachesTheSettings) {
    test::TestServices run;
    const test::TempFolder outside;
    const std::string secret = outside.write("secret", "kept");
    // Links inside the data folder are the subtler way out: "door" leads to a folder outside and
    // "window" straight to a file, though neither path contains "..".
    fs::create_directory_symlink(outside.path(), run.folder / "door");
    fs::create_symlink(secret, run.folder / "window");
    // Temporary folders are taken to be neighbours, so one step up and the other folder's name
    // reach the secret.
    const std::string climb = "../" + outside.path().filename().string() + "/secret";

    for (const std::string& path :
         std::vector<std::string>{secret, climb, "a/../" + climb, "door/secret", "door/new", "window",
                                  "settings.db", "./settings.key", std::string("a\0b", 3), "."}) {
        EXPECT_FALSE(files().read(path)) << path;
        EXPECT_FALSE(files().write(path, "changed")) << path;
        EXPECT_FALSE(files().remove(path)) << path;
    }
    // The empty path names the data folder itself. It may be listed, as the first test does, but
    // never removed.
    EXPECT_FALSE(files().remove(""));
    EXPECT_THAT(outside.contents(), ElementsAre("secret"));
    // contents() gives names, so the bytes need a check of their own.
    EXPECT_EQ(outside.read("secret"), "kept");
}

TEST(Unzip, AddsAnArchiveToWhatIsThere) {
    test::TestServices run;
    files().write("Bg/old.png", "old");
    // The archive holds an entry for the folder "Bg/", which already exists, and none for
    // "Bg/deep", which must be created for the file below it.
    files().write("Bg.zip", test::buildZip({{"Bg/"}, {"Bg/one.png", "1"}, {"Bg/deep/two.png", "2"}}));
    const auto unpacking = files().unzip("Bg.zip", "");
    run.settle();

    EXPECT_TRUE(unpacking->ok()) << unpacking->error();
    EXPECT_EQ(files().read("Bg/old.png"), "old");
    EXPECT_EQ(files().read("Bg/one.png"), "1");
    EXPECT_EQ(files().read("Bg/deep/two.png"), "2");
}

TEST(Unzip, ABadArchiveFailsWholeAndLeavesNothing) {
    // The limit of one megabyte makes the "bomb" case fail: its two megabytes of zeros pack into
    // very little, so the size of the archive gives no warning.
    test::TestServices run({.network = {.maxUnpackedMegabytes = 1}});
    const test::TempFolder outside;
    fs::create_directory_symlink(outside.path(), run.folder / "door");
    // Each bad entry comes after a good one, so an unpacking that wrote files as it went would
    // leave "Bg/good.png" behind and be caught.
    const auto after = [](test::ZipEntry entry) { return test::buildZip({{"Bg/good.png", "good"}, entry}); };
    std::string corrupt = after({"Bg/text", "abcdefgh"});
    // The name has seven letters, so nine past its start is two bytes beyond its end, where the
    // entry's data is expected. Flipping one bit there leaves the structure whole but the checksum
    // wrong.
    corrupt[corrupt.find("Bg/text") + 9] ^= 1;

    const std::pair<const char*, std::string> cases[] = {
        {"climbs out", after({"../../../escaped", "x"})},
        {"absolute", after({outside / "escaped", "x"})},
        {"link", after({"Bg/link", outside.path(), true})},
        {"through a link of ours", after({"door/escaped", "x"})},
        {"onto the settings", after({"settings.db", "x"})},
        {"bomb", after({"Bg/zeros", std::string(2 << 20, '\0')})},
        {"corrupt", corrupt},
        {"not a zip", "<html>"},
    };
    for (const auto& [fault, archive] : cases) {
        files().write("Bg.zip", archive);
        // Taken after the archive is written, so that the archive itself belongs to both sides of
        // the comparison. Each case starts from the same folder because the one before left
        // nothing.
        const auto before = run.folder.contents();
        const auto unpacking = files().unzip("Bg.zip", "");
        run.settle();
        // Both are asked, since a call that never finished would not be ok either.
        EXPECT_TRUE(unpacking->done() && !unpacking->ok()) << fault;
        EXPECT_EQ(run.folder.contents(), before) << fault;
    }
    EXPECT_THAT(outside.contents(), IsEmpty());
}

// Makes a folder take no new entries, or take them again; even the superuser's, where the disk allows.
bool closeFolder(const fs::path& folder, bool closed) {
    // Without write permission an ordinary user can still list and enter the folder but not add to
    // it. The superuser is not bound by permission bits, so for it the immutable flag is used
    // instead.
    if (::geteuid() != 0) {
        fs::permissions(folder,
                        closed ? fs::perms::owner_read | fs::perms::owner_exec : fs::perms::owner_all);
        return true;
    }
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int flags = 0;
    // The present flags are read first so that setting them back changes the immutable bit and no
    // other. A file system without such flags, or a process not allowed to set them, gives false.
    bool done = descriptor >= 0 && ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    flags = closed ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    if (descriptor >= 0) ::close(descriptor);
    return done;
}

TEST(Unzip, AMoveThatFailsMidwayPutsBackWhatItReplaced) {
    test::TestServices run;
    files().write("Bg/one.png", "old");
    files().createFolder("Shut");
    // One entry replaces a file, one is new and one must go into the closed folder. The failure
    // therefore finds both an old file to restore and a new one to take away.
    files().write("Bg.zip",
                  test::buildZip({{"Bg/one.png", "new"}, {"Bg/two.png", "2"}, {"Shut/three.png", "3"}}));
    const auto before = run.folder.contents();
    if (!closeFolder(run.folder / "Shut", true)) GTEST_SKIP() << "no folder here can be closed";
    // Opened again however the test ends, so that the temporary folder can always be removed.
    const std::shared_ptr<void> reopen(nullptr, [&](void*) { closeFolder(run.folder / "Shut", false); });
    const auto unpacking = files().unzip("Bg.zip", "");
    run.settle();

    EXPECT_TRUE(unpacking->done() && !unpacking->ok());
    EXPECT_EQ(run.folder.contents(), before);
    // The list of names is the same whether or not "one.png" was replaced, so its content is read
    // as well.
    EXPECT_EQ(files().read("Bg/one.png"), "old");
}

TEST(Unzip, CancellingOrLettingGoLeavesNothing) {
    test::TestServices run;
    files().write("Bg.zip", test::buildZip({{"Bg/one.png", "1"}}));
    const auto before = run.folder.contents();
    const auto cancelled = files().unzip("Bg.zip", "");
    cancelled->cancel();
    // The returned handle is dropped at the end of this statement, which must stop the unpacking
    // just as cancel() does.
    files().unzip("Bg.zip", "");
    run.settle();

    EXPECT_FALSE(cancelled->ok());
    EXPECT_EQ(run.folder.contents(), before);
}

TEST(Resources, AreFoundWithoutTheirExtensionAndOnlyInsideThePackage) {
    const test::TempFolder folder;
    folder.write("assets/Sounds/back button.wav", "click");
    folder.write("outside.txt", "secret");
    const desktop::AssetFolder assets(folder / "assets");

    EXPECT_EQ(assets.read("Sounds/back button"), "click");
    EXPECT_EQ(assets.read("Sounds/back button.wav"), "click");
    // "outside" is given without its extension because the search would complete it to
    // "outside.txt", if it looked beyond the package at all.
    for (const auto& path :
         std::vector<std::string>{"Sounds", "Sounds/absent", "../outside", "", folder / "outside"}) {
        EXPECT_FALSE(assets.exists(path)) << path;
    }
}

TEST(Gallery, SavesOnlyWithPermissionAndNeverOverwrites) {
    const test::TempFolder pictures;
    desktop::AlbumFolders albums(
        {.gallery = {.folder = pictures.path(), .permission = Permission::ShouldAsk}});
    // Until permission has been asked for, saving fails and leaves no file. Were "early" kept,
    // "first" would end up under the numbered name below.
    EXPECT_FALSE(albums.save("Album", "verse.png", "early"));
    EXPECT_EQ(albums.requestPermission(), Permission::Granted);

    EXPECT_TRUE(albums.save("Album", "verse.png", "first"));
    EXPECT_TRUE(albums.save("Album", "verse.png", "second"));
    // An album name must not climb out of the pictures folder.
    EXPECT_FALSE(albums.save("..", "verse.png", "astray"));
    EXPECT_EQ(pictures.read("Album/verse.png"), "first");
    EXPECT_EQ(pictures.read("Album/verse (2).png"), "second");
}

}  // namespace
}  // namespace hm
