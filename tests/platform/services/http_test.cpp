/*
 * Runs the curl-based HTTP service against a server on this machine whose replies can be
 * redirected, cut short or stalled halfway. Calls are sent through the services, move on as frames
 * run, and are read through the handle that send() returned. Tests of progress, cancelling and
 * timeouts share one stalled reply, and the URL functions are tested without a server.
 */
#include "platform/services/http.h"

#include <gmock/gmock.h>

#include "platform/desktop/curl_http.h"
#include "tests/support/loopback_server.h"
#include "tests/support/test_services.h"

namespace hm {
namespace {

using namespace testing;
using Delivery = test::LoopbackServer::Delivery;

struct HttpTest : Test {
    // Settling runs the services until the call has ended, so the response is final when it is
    // read.
    HttpResponse fetch(const std::string& url) {
        const auto call = http().send({url});
        run.settle();
        return call->response();
    }

    // Returns a call that has 500 of its 1000 bytes and gets no more until server.release(). The
    // loop also ends when the call is done, so a failed call cannot hang the test.
    std::shared_ptr<HttpCall> stallHalfway() {
        server.serve("/slow", {.body = std::string(1000, 'x'), .delivery = Delivery::Stalled});
        auto call = http().send({server.address("/slow")});
        while (call->receivedBytes() < 500 && !call->done()) run.runFrame();
        return call;
    }

    // Declared before the services and so destroyed after them: calls still open at the end of a
    // test go while the server stands.
    test::LoopbackServer server;
    test::TestServices run{{.network = {.maxDownloadMegabytes = 1}}};
};

TEST_F(HttpTest, AnAnswerArrivesOnlyWhenAFrameBegins) {
    const std::string bytes("a\0b", 3);
    server.serve("/moved", {.redirectTo = "/file"});
    server.serve("/file", {.body = bytes});
    const auto call = http().send({server.address("/moved")});
    // The wait lets the answer come in without running a frame. The call must still count as in
    // flight, so that game code sees results change at frame boundaries and not in between.
    http().waitForActivity(std::chrono::minutes(1));
    EXPECT_FALSE(call->done());
    EXPECT_EQ(http().inFlight(), 1);

    run.runFrame();
    EXPECT_TRUE(call->done());
    EXPECT_THAT(call->response(), FieldsAre(true, 200, bytes, ""));
    EXPECT_EQ(http().inFlight(), 0);
}

TEST_F(HttpTest, QueriesAndFormsArriveAsTheyWereMeant) {
    // A space, a letter outside ASCII and the characters with a meaning in forms must all survive
    // encoding and decoding, both in a query and in a posted body.
    const FormFields fields = {{"app_name", "Two Words"}, {"email", "é+&=%@x.org"}};
    fetch(server.address("/signup?" + encodeForm(fields)));
    // No handle is kept here, yet the request must go through; a call from send() ends when its
    // handle is dropped.
    http().sendAndForget({server.address("/survey"), fields});
    run.settle();

    EXPECT_THAT(server.requests(), ElementsAre(FieldsAre("GET", "/signup", ElementsAreArray(fields)),
                                               FieldsAre("POST", "/survey", ElementsAreArray(fields))));
}

TEST_F(HttpTest, WhateverIsNotAWholeGoodAnswerIsAnError) {
    // Two megabytes against the fixture's limit of one. With an announced length the call can be
    // refused early; without one, the bytes must be counted as they come.
    const std::string huge(2 << 20, 'x');
    // The file exists and can be read, so an error shows that the scheme was refused, both when
    // asked for directly and when a web server redirects to it.
    const std::string localFile = "file://" + run.folder.write("local.txt", "secret").string();
    const std::map<std::string, test::LoopbackServer::Reply> replies = {
        {"/broken", {.status = 500, .body = "Success"}},
        {"/cut", {.body = "0123456789", .delivery = Delivery::CutShort}},
        {"/huge", {.body = huge}},
        {"/huge-unannounced", {.body = huge, .delivery = Delivery::UnknownLength}},
        {"/loop", {.redirectTo = "/loop"}},
        {"/to-file", {.redirectTo = localFile}},
    };
    std::vector<std::string> addresses = {"", "/no-host", "http:///no-host", localFile,
                                          server.address("/absent")};
    for (const auto& [path, reply] : replies) {
        server.serve(path, reply);
        addresses.push_back(server.address(path));
    }
    for (const auto& address : addresses) {
        const HttpResponse response = fetch(address);
        EXPECT_FALSE(response.ok) << address;
        // Callers can rely on a text for the error even where no request could be sent.
        EXPECT_NE(response.error, "") << address;
    }
}

TEST_F(HttpTest, ReportsProgressWhileFramesGoOn) {
    const auto call = stallHalfway();
    EXPECT_FALSE(call->done());
    EXPECT_EQ(call->receivedBytes(), 500);
    EXPECT_EQ(call->totalBytes(), 1000);

    server.release();
    run.settle();
    EXPECT_EQ(call->response().body.size(), 1000u);
}

TEST_F(HttpTest, ACallEndsWhenCancelledOrDropped) {
    const auto cancelled = stallHalfway();
    auto dropped = stallHalfway();
    // Two calls are open, and ending them takes effect at once: the count falls to 0 with no frame
    // run in between.
    EXPECT_EQ(http().inFlight(), 2);
    cancelled->cancel();
    dropped.reset();
    EXPECT_EQ(http().inFlight(), 0);

    server.release();
    run.settle();
    EXPECT_TRUE(cancelled->done());
    EXPECT_FALSE(cancelled->response().ok);
}

TEST_F(HttpTest, ASilentServerTimesOut) {
    // The clock stands still until half of the answer has come, and then leaps at every reading.
    std::atomic<int> hours = 0, leap = 0;
    // With leap at 0 the time stays at hour 0. With leap at 1 each reading is 3600 seconds after
    // the last, well past the 600 seconds of silence allowed, so no real waiting is needed.
    const auto now = [&] { return std::chrono::steady_clock::time_point(std::chrono::hours(hours += leap)); };
    run->http = desktop::makeCurlHttp({.silentSeconds = 600, .mostBytes = 1000, .now = now});
    const auto call = stallHalfway();
    EXPECT_FALSE(call->done());
    leap = 1;
    run.settle();
    EXPECT_THAT(call->response().error, HasSubstr("Timeout"));
}

TEST(Url, IsTakenApartOrRefused) {
    const auto url = parseUrl("HTTPS://host:81/a/my%20pic%2.png?size=2/3#top");
    ASSERT_TRUE(url);
    // The scheme is put in lower case and the fragment dropped, while the path stays encoded.
    EXPECT_THAT(*url, FieldsAre("https", "host:81", "/a/my%20pic%2.png", "size=2/3"));
    // Decoding happens here: "%20" becomes a space, but "%2." is no valid escape and stays as
    // written. The slash in "size=2/3" belongs to the query and does not begin a new file name.
    EXPECT_EQ(url->fileName(), "my pic%2.png");
    EXPECT_EQ(urlDecode("%41%"), "A%");
    for (const char* text : {"", "host/path", "http://", "http:/host", "://host", "http://host/\r\nX: y"}) {
        EXPECT_FALSE(parseUrl(text)) << text;
    }
}

}  // namespace
}  // namespace hm
