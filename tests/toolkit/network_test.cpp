/*
 * Runs picture loading, the picture cache, the photo widget and the connection probes against a
 * loopback server. The fixture's load and cache start a task on owner, let the stage run for a
 * moment and hand back what the callback reported. Pictures differ in width, so the width that
 * arrives tells which reply or cached file it came from.
 */
#include "toolkit/utils/network.h"
#include "platform/services/files.h"
#include "platform/services/image_codec.h"
#include "tests/stage/test_stage.h"
#include "tests/support/loopback_server.h"
#include "toolkit/widgets/photo.h"

namespace hm::test {
namespace {

std::string pictureOfWidth(int width) {
    return encodePng(Bitmap(width, 4, {200, 0, 0, 255}));
}

class Network : public testing::Test {
protected:
    // The width of the picture that arrives; 0 for none.
    int load(const std::string& path, bool useCached) {
        // Widths are added up, so a callback that ran twice for a picture of 8 would show as 16.
        int width = 0;
        owner.run(CUtils::LoadPicture(
            server.address(path), [&](const Bitmap& picture) { width += picture.width; }, 1, 1, useCached));
        stage.wait(0.1);
        return width;
    }

    bool cache(const std::string& path) {
        // Left empty until the callback runs, so value() throws if no answer came, instead of
        // passing that off as false.
        std::optional<bool> stored;
        owner.run(CUtils::CachePicture(server.address(path), [&](bool result) { stored = result; }));
        stage.wait(0.1);
        return stored.value();
    }

    // Members are built in this order: the stage's settings need the server's address, and owner
    // needs the stage.
    LoopbackServer server;
    TestStage stage{{.config = {.network = {.probeAddress = server.address("/probe")}}}};
    Behaviour& owner = stage.canvas().add<Behaviour>();
};

TEST_F(Network, APictureIsDownloadedOnceAndCachedByItsFileName) {
    server.serve("/a/pic.png", {.body = pictureOfWidth(8)});
    server.serve("/b/pic.png", {.body = pictureOfWidth(9)});
    // The cache key is the file name without folder or query, so /b/pic.png is answered with the 8
    // wide picture from /a and no second request. Loading with useCached false fetches the 9 wide
    // one and replaces the stored file.
    EXPECT_EQ(load("/a/pic.png?size=big", true), 8);
    EXPECT_EQ(load("/b/pic.png", true), 8);
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(load("/b/pic.png", false), 9);
    EXPECT_EQ(files().read("pic.png"), pictureOfWidth(9));
}

TEST_F(Network, FailuresAndRubbishFallBackOnTheCacheAndNeverEnterIt) {
    // The first and last replies carry a real picture, so the status and the full length must be
    // checked as well as the content.
    const LoopbackServer::Reply failures[] = {
        {.status = 500, .body = pictureOfWidth(9)},
        {.body = "<html>"},
        {.body = pictureOfWidth(9), .delivery = LoopbackServer::Delivery::CutShort}};
    for (const auto& failure : failures) {
        server.serve("/pic.png", failure);
        EXPECT_EQ(load("/pic.png", true), 0);
        EXPECT_FALSE(cache("/pic.png"));
        EXPECT_FALSE(CUtils::IsCacheExists(server.address("/pic.png")));

        // Even with useCached false, a stored picture is used when the download fails. It is
        // removed again so that the next failure starts with an empty cache.
        files().write("pic.png", pictureOfWidth(8));
        EXPECT_EQ(load("/pic.png", false), 8);
        files().remove("pic.png");
    }

    // The server still sends the cut reply here, so neither source yields a picture. Once it sends
    // a good one, the damaged file must not stop the download.
    files().write("pic.png", "damaged");
    EXPECT_EQ(load("/pic.png", true), 0);
    server.serve("/pic.png", {.body = pictureOfWidth(9)});
    EXPECT_EQ(load("/pic.png", true), 9);
}

TEST_F(Network, AnEscapedNameCannotReachAnotherFolder) {
    server.serve("/x/../out.png", {.body = pictureOfWidth(8)});
    server.serve("/x/Bg/out.png", {.body = pictureOfWidth(8)});
    // %2F turns into a slash once decoded, so the file name would hold a folder. Such a picture
    // can be shown but is not stored.
    EXPECT_FALSE(cache("/x/..%2Fout.png"));
    EXPECT_EQ(load("/x/Bg%2Fout.png", true), 8);
    EXPECT_THAT(stage.folder.contents(), testing::Each(testing::Not(testing::HasSubstr("out.png"))));
}

TEST_F(Network, APhotoShowsItsPartOfThePictureAndDoesNotRetryWithoutEnd) {
    auto& photo = stage.canvas().addChild("Photo").add<Photo>();
    photo.photo = photo.node().add<Image>(kBlack);
    photo.url = server.address("/face.png");
    photo.SetSize(120, 80);
    photo.SetRealSize(6, 100);
    // Each empty picture reports a failed load. Ten of them must lead to no more than three
    // requests.
    for (int i = 0; i < 10; ++i) photo.MyPictureCallback({});
    stage.wait(0.1);
    EXPECT_EQ(server.requests().size(), 3u);

    server.serve("/face.png", {.body = pictureOfWidth(8)});
    photo.Load();
    stage.wait(0.1);
    // The real size asked for is 6 x 100 and the picture is 8 x 4, so the part shown is the
    // smaller of each side. The node keeps the 120 x 80 given to SetSize.
    EXPECT_EQ(photo.photo->sprite.size(), Vec2(6, 4));
    EXPECT_EQ(photo.photo->color, kWhite);
    EXPECT_EQ(photo.node().size(), Vec2(120, 80));
}

TEST_F(Network, TheProbeTellsAPageFromAnErrorAndAnEmptyAnswer) {
    std::vector<int> results;
    for (const LoopbackServer::Reply& reply : {LoopbackServer::Reply{.body = "hello"}, {.status = 503}, {}}) {
        server.serve("/probe", reply);
        CUtils::CheckConnection(owner, [&](int result) { results.push_back(result); });
        stage.wait(0.1);
    }
    EXPECT_THAT(results, testing::ElementsAre(0, 1, 2));
}

TEST_F(Network, ItTakesTwoFailedProbesToCountAsDisconnected) {
    for (const int secondStatus : {200, 503}) {
        bool disconnected = false;
        server.serve("/probe", {.status = 503});
        CUtils::CheckDisconnection(owner, [&] { disconnected = true; });
        // The second probe has to fall between 1.9 and 2.2 seconds, so the reply is swapped just
        // before it. A 200 with no body is enough here, although CheckConnection reports an empty
        // answer as 2.
        stage.wait(1.9);
        EXPECT_FALSE(disconnected);
        server.serve("/probe", {.status = secondStatus});
        stage.wait(0.3);
        EXPECT_EQ(disconnected, secondStatus != 200);
    }
}

}  // namespace

}  // namespace hm::test
