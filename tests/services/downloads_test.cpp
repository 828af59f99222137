/*
 * Runs the background downloaders against a local server that can fail, cut off or stall its
 * replies. A worker is put on a node of its own, the stage plays on while it fetches, checks and
 * stores, and the test then compares the data folder with its state at the start. Downloads,
 * unpacking and decoding may outlast a frame or a screen, so several tests remove the worker at an
 * awkward moment and expect no trace of it. The server's count of requests shows whether something
 * was fetched again.
 */
#include "platform/core/random.h"
#include "platform/desktop/curl_http.h"
#include "platform/scene/in_background.h"
#include "platform/services/resources.h"
#include "services/downloads/archive_download.h"
#include "services/downloads/bg_downloader.h"
#include "services/downloads/set_image_to_bg.h"
#include "tests/stage/test_stage.h"
#include "tests/support/loopback_server.h"
#include "tests/support/network_play.h"
#include "tests/support/zip_builder.h"
#include "theme/type.h"

#include <future>

namespace hm::test {
namespace {

using Delivery = LoopbackServer::Delivery;

const std::string kFolder = "/Pellmarch/AllBg/", kArchive = kFolder + "Bg.zip";

class Downloads : public testing::Test {
protected:
    // Puts the behaviour on a new node and plays half a second, enough for a reply from the local
    // server to be dealt with before the caller looks at the result.
    template <class T, class... Args>
    T& start(Args&&... args) {
        T& behaviour = world().create("Worker").add<T>(std::forward<Args>(args)...);
        stage.wait(0.5);
        return behaviour;
    }

    LoopbackServer server;
    // One megabyte is the most an archive may unpack to, low enough for a test to exceed cheaply.
    TestStage stage{
        {.config = {.hosts = {.pictures = server.address()}, .network = {.maxUnpackedMegabytes = 1}}}};
    // Taken after the stage has been built, so files made at the start do not count as left
    // behind. It has to stay below the stage in this list.
    const std::vector<std::string> untouched = stage.folder.contents();
    const ZipEntry picture{"Bg/Bg_21.png", pictureOfWidth(21)};
    const std::string archive = buildZip({picture});
};

TEST_F(Downloads, SinglePicturesAreSavedOnlyWhenSoundAndOnlyOnce) {
    const std::string bytes = pictureOfWidth(16);
    server.serve(kFolder + "Bg_21.png", {.status = 500, .body = bytes});
    server.serve(kFolder + "Bg_22.png", {.body = bytes, .delivery = Delivery::CutShort});
    server.serve(kFolder + "Bg_23.png", {.body = "<html/>"});
    server.serve(kFolder + "Bg_30.png", {.body = bytes});
    start<BgDownloader>();
    EXPECT_THAT(files().read("Bg_30.png"), testing::Optional(testing::StartsWith("\x89PNG")));
    // Just one file is new: the error reply, the one cut short and the page that is no picture
    // were not stored.
    EXPECT_EQ(stage.folder.contents().size(), untouched.size() + 1);

    start<BgDownloader>();
    // The first run asks for ten pictures. The second skips the one that was saved and tries the
    // other nine again.
    EXPECT_EQ(server.requests().size(), 10u + 9u);
}

TEST_F(Downloads, ArchiveIsUnpackedOnceUnlessAskedForAgain) {
    server.serve(kArchive, {.body = archive});
    const auto& first = start<DownBg>();
    EXPECT_TRUE(first.finished && !first.downloading);
    EXPECT_EQ(first.progress, 100);
    EXPECT_EQ(files().read(picture.name), picture.bytes);
    // The archive itself is not kept after unpacking.
    EXPECT_FALSE(files().exists("Bg.zip"));

    // Another downloader finds the pictures in place and sends no request, so the count stays at
    // one. Passing true to FastDownloader forces a new download, which replaces the file.
    start<DownBg>();
    start<FastDownloader>(false);
    EXPECT_EQ(server.requests().size(), 1u);

    // The reply does not announce its length, so the download has to finish without knowing the
    // total.
    server.serve(kArchive,
                 {.body = buildZip({{picture.name, "newer"}}), .delivery = Delivery::UnknownLength});
    EXPECT_TRUE(start<FastDownloader>(true).finished);
    EXPECT_EQ(files().read(picture.name), "newer");
}

TEST_F(Downloads, FailedOrHostileArchiveLeavesNothingAndTheNextDownloadWorks) {
    // Silence is measured on a clock that stands still, except while the server holds a reply back: then
    // every reading is an hour later, so a stalled download runs into the limit at once.
    std::atomic<int> hours = 0;
    // The limit on silence is 600 seconds and one step of this clock is 3600, so a single reading
    // during a stall exceeds it. stalling() adds 0 or 1, which keeps the clock still for the other
    // replies. The shift by 20 turns megabytes into bytes.
    currentServices().http = desktop::makeCurlHttp(
        {.silentSeconds = 600, .mostBytes = config().network.maxDownloadMegabytes << 20, .now = [&] {
             return std::chrono::steady_clock::time_point(std::chrono::hours(hours += server.stalling()));
         }});
    // The first three never yield a whole archive. The next three do, with the good picture in
    // front of an entry that climbs out of the folder, a link to a system folder, or 8 MiB of
    // zeros against the limit of 1. One bad entry must therefore cost the good picture too.
    const std::vector<LoopbackServer::Reply> replies{
        {.status = 500, .body = archive},
        {.body = archive, .delivery = Delivery::CutShort},
        {.body = archive.substr(0, archive.size() / 2)},
        {.body = buildZip({picture, {"../outside.png", "x"}})},
        {.body = buildZip({picture, {"Bg/link", "/etc", true}})},
        {.body = buildZip({picture, {"Bg/bomb.png", std::string(8 << 20, '\0')}})},
        {.body = archive, .delivery = Delivery::Stalled}};  // last: the server holds it until released
    for (const auto& reply : replies) {
        server.serve(kArchive, reply);
        EXPECT_FALSE(start<DownBg>().downloading);
        EXPECT_EQ(stage.folder.contents(), untouched);
    }
    // One request per reply: a failed download is not repeated by itself.
    EXPECT_EQ(server.requests().size(), replies.size());

    server.release();
    server.serve(kArchive, {.body = archive});
    EXPECT_TRUE(start<DownBg>().finished);
    EXPECT_EQ(files().read(picture.name), picture.bytes);
}

TEST_F(Downloads, SwitchingOffCancelsAStalledDownload) {
    server.serve(kArchive, {.body = archive, .delivery = Delivery::Stalled});
    auto& download = world().create("Worker").add<DownBg>();
    ASSERT_TRUE(playUntil(stage, [&] { return download.progress > 0; }));
    // The server has sent about half of the archive before falling silent, so the worker is caught
    // in the middle of the transfer.
    EXPECT_NEAR(download.progress, 50, 1);

    download.node().setActive(false);
    // Checked without playing a frame, so the flags have to change at once when the node is
    // switched off.
    EXPECT_TRUE(download.cancelled && download.finished && !download.downloading);
    server.release();
    download.node().setActive(true);
    stage.wait(0.5);
    // Switching on again clears the finished flag, and the cancelled transfer must not store
    // anything even though the server has let go of it.
    EXPECT_FALSE(download.finished);
    EXPECT_EQ(stage.folder.contents(), untouched);
}

TEST_F(Downloads, LeavingTheScreenWhileTheArchiveIsWrittenOrUnpackedLeavesNothing) {
    server.serve(kArchive, {.body = archive});
    // Two moments at which work is in progress outside the worker: after the download, when the
    // write is handed on, and during unpacking. The folder is clean after the first round, so the
    // second downloads the archive again.
    const std::function<bool(const DownBg&)> moments[] = {
        [](const DownBg& download) { return download.finished; },  // its write has just been handed on
        [](const DownBg&) { return files().unpacking(); }};
    for (const auto& moment : moments) {
        const auto& download = world().create("Worker").add<DownBg>();
        ASSERT_TRUE(stage.waitUntil([&] { return moment(download); }));
        download.node().destroy();
        stage.wait(0.5);
        EXPECT_EQ(stage.folder.contents(), untouched);
    }
}

Routine awaitGate(std::shared_future<void> gate, bool& resumed) {
    // Blocks a background thread until the gate opens. The flag is set by the routine itself once
    // it resumes, so it stays false if its node has gone by then. The plus sign turns the lambda
    // into a plain function pointer, and the future is passed by value so that the thread has its
    // own copy.
    resumed = co_await inBackground(
        +[](std::shared_future<void> opened) { return opened.wait(), true; }, gate);
}

TEST_F(Downloads, SlowDecodingHoldsUpNeitherFramesNorLeaving) {
    std::promise<void> gate;
    const auto opened = gate.get_future().share();
    bool stayed = false, left = false;
    start<Behaviour>().run(awaitGate(opened, stayed));
    // The gate is still shut, so the stage must not wait for background work from here on. The
    // frames played by the next start already run beside the first blocked task.
    stage.waitsForNetwork = false;
    Behaviour& leaver = start<Behaviour>();
    leaver.run(awaitGate(opened, left));
    // Destroying the node has to return although its task is still blocked.
    leaver.node().destroy();
    stage.wait(0.5);
    EXPECT_FALSE(stayed);

    gate.set_value();
    // Both tasks end, but only the routine whose node still exists is resumed.
    EXPECT_TRUE(playUntil(stage, [] { return !backgroundWork().running(); }));
    EXPECT_TRUE(stayed);
    EXPECT_FALSE(left);
}

// Answers each lookup with nothing, as if the game had been shipped without pictures.
struct NothingPackaged : Resources {
    std::optional<std::filesystem::path> locate(std::string_view) const override { return {}; }
    std::optional<std::string> read(std::string_view) const override { return {}; }
};

TEST_F(Downloads, BackgroundComesWithItsTextColourOrNotAtAll) {
    Image& background = stage.canvas().add<Image>();
    const Text& quote = theme::label(stage.canvas(), "QuoteText", "", theme::bold(30));
    const auto pick = [&](int number) {
        // Searches for a seed whose first draw from 1 to 29 is the wanted number, then restarts
        // the shared generator with it. The behaviour's own first draw then gives that number,
        // provided it draws from the same range.
        uint64_t seed = 0;
        while (Random(seed).between(1, 29) != number) ++seed;
        rng() = Random(seed);
        start<SetImageToBg>(background);
    };
    files().write("Bg/Bg_7.png", pictureOfWidth(7));
    files().write("Bg/Bg_25.png", pictureOfWidth(25));
    pick(7);
    // A downloaded file of the same number exists as well, but the packaged picture is preferred.
    // Number 25 below is taken from the downloaded file.
    EXPECT_EQ(background.sprite.path(), "BG/Bg_7");
    EXPECT_EQ(quote.color, kBlack);
    pick(25);
    EXPECT_EQ(background.sprite.size().x, 25);
    EXPECT_EQ(quote.color, kBlack);
    pick(12);
    EXPECT_EQ(quote.color, kWhite);

    currentServices().resources = std::make_unique<NothingPackaged>();
    // With no package and a damaged file, number 25 cannot be shown. Picture 12 and its white text
    // must both stay, since the black text that goes with 25 would not suit the old picture.
    files().remove("Bg");
    files().write("Bg/Bg_25.png", "damaged");
    pick(25);
    EXPECT_EQ(background.sprite.path(), "BG/Bg_12");
    EXPECT_EQ(quote.color, kWhite);
    EXPECT_FALSE(SetImageToBg::fileExist);
}

}  // namespace
}  // namespace hm::test
