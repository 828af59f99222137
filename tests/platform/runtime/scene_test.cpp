/*
 * Pins down the life of nodes and behaviours: the order of their callbacks, what a scene change
 * keeps, and when routines, delayed calls and requests end. Most cases write short notes into a
 * diary and compare the whole list, so a step that is missing, extra or out of order fails. The
 * diary is declared before the stage because objects that end with the stage may still write to
 * it.
 */
#include "platform/scene/fetch.h"
#include "platform/scene/signal.h"
#include "tests/stage/test_stage.h"
#include "tests/support/loopback_server.h"

namespace hm::test {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

// Notes each callback as "name step". order() returns the given place, and lower places go first.
struct Diarist : Behaviour {
    Diarist(Diary& diary, int place = 0) : diary(diary), place(place) {}
    void note(const char* step) { diary.push_back(node().name + " " + step); }

    int order() const override { return place; }
    void onCreate() override { note("create"); }
    void onStart() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onSceneLoaded() override { note("loaded"); }

    Diary& diary;
    int place;
};

TEST(Scene, CreatesAllThenStartsAllInOrderAndHiddenOnesWhenShown) {
    Diary diary;
    TestStage stage;
    scenes().add({"Second", [&](Scene& scene) {
                      // Added in the reverse of the expected order, so only order() can put
                      // "early" first.
                      scene.add("late").add<Diarist>(diary, 1);
                      scene.add("early").add<Diarist>(diary, -1).node().addChild("hidden").add<Diarist>(
                          diary);
                      // Hidden while the scene is still being built, so its creation is put off
                      // until it is first shown.
                      world().find("hidden")->setActive(false);
                  }});
    stage.open("Second");
    // Emptying the diary here leaves the next check with the hidden node's notes alone; that node
    // gets no "loaded", as the scene had finished loading before it was shown.
    EXPECT_THAT(std::exchange(diary, {}), ElementsAre("early create", "late create", "early loaded",
                                                      "late loaded", "early start", "late start"));

    object("early").child(0).setActive(true);
    stage.frame();
    EXPECT_THAT(diary, ElementsAre("hidden create", "hidden start"));
}

TEST(Scene, AChangeEndsAllButKeptObjectsAndTheLastRequestWins) {
    Diary diary;
    TestStage stage;
    scenes().add({"A", [](Scene&) {}});
    scenes().add({"B", [](Scene&) {}});
    Ref<Diarist> service;
    const Ref<Diarist> passing = world().create("passing").add<Diarist>(diary);
    EXPECT_TRUE(keepFirstCopy(service, world().create("kept").add<Diarist>(diary)));
    // The service already has its holder, so the second candidate is refused and "kept" stays.
    // Clearing the diary after the frame drops whatever this set-up wrote.
    EXPECT_FALSE(keepFirstCopy(service, world().create("copy").add<Diarist>(diary)));
    stage.frame();
    diary.clear();

    scenes().load("A");
    scenes().load("B");
    // An unknown name is refused and does not displace the request for B.
    EXPECT_FALSE(scenes().load("missing"));
    stage.frame();
    EXPECT_EQ(sceneName(), "B");
    // A single "kept loaded" shows that one change took place, not one for A and another for B.
    EXPECT_THAT(diary, ElementsAre("passing disable", "passing destroy", "kept loaded"));
    EXPECT_FALSE(passing);
    EXPECT_EQ(service->node().name, "kept");
}

TEST(Scene, WhatIsDestroyedLeavesTheTreeAtOnceButLastsTheFrame) {
    TestStage stage;
    Signal<> signal;
    int heard = 0;
    const Ref<Node> node = stage.canvas().addChild("doomed");
    signal.connect(node, [&] { ++heard; });
    signal();
    node->destroy();
    signal();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(stage.canvas().childCount(), 0);
    // The node has left the tree and no longer hears the signal, yet it can be read until the
    // frame ends; after that the Ref is empty.
    EXPECT_EQ(node->name, "doomed");
    stage.frame();
    EXPECT_FALSE(node);
}

TEST(Scene, ProcessStateStartsAfreshWithEachRun) {
    // The reference stays bound to the same variable, and the restart puts 7 back into it.
    static int& counter = processState<int>(7);
    TestStage stage;
    counter = 8;
    stage.restart();
    EXPECT_EQ(counter, 7);
}

TEST(Layout, AnchorsStretchAndReparentingCanKeepThePlace) {
    TestStage stage;
    Node& band = stage.canvas().addChild("band").bandAtTop(100, 50, 20);
    // A margin of 20 on both sides of a canvas 720 wide leaves 680. The centre lies at 100 + 50 /
    // 2 = 125 from the top.
    EXPECT_EQ(band.size(), Vec2(680, 50));
    EXPECT_NEAR(centreOf(band).y, 125, 0.01);

    Node& holder = stage.canvas().addChild("holder").place(anchor::kBottomLeft, {30, 40}, {10, 10});
    holder.scale = Vec3(2);
    // The holder is scaled by 2, so the band's own placement must be recalculated for its centre
    // and its width on screen to stay as they were.
    band.setParent(&holder, Node::Keep::WorldPlacement);
    EXPECT_NEAR(centreOf(band).y, 125, 0.01);
    EXPECT_NEAR(band.worldBounds().width(), 6.8, 0.001);

    stage.resize(1440, 1280);
    EXPECT_EQ(stage.canvas().size(), Vec2(1440, 1280));
}

// The word is taken by value because the routine outlives the call that starts it; a reference to
// the caller's temporary would dangle after the wait.
Routine inner(Diary& diary, std::string word) {
    co_await seconds(1);
    diary.push_back(word);
}

Routine outer(Diary& diary) {
    diary.push_back("begun");
    co_await inner(diary, "a word too long to be stored in place");
    co_await endOfFrame();
    diary.push_back("same frame");
    co_await realSeconds(1);
    diary.push_back("real");
}

TEST(Routine, NestsAndWaitsOnTheClockItAskedFor) {
    Diary diary;
    TestStage stage;
    stage.canvas().add<Behaviour>().run(outer(diary));
    // One frame short of the second, so the next frame must wake the inner routine, return to the
    // outer one and still reach its end-of-frame step.
    stage.wait(1 - Stage::kFrame);
    EXPECT_THAT(diary, ElementsAre("begun"));
    stage.frame();
    EXPECT_EQ(diary.back(), "same frame");
    // Game time stands still from here, so only a wait on real seconds can finish.
    frameClock().timeScale = 0;
    stage.wait(1);
    EXPECT_EQ(diary.back(), "real");
}

TEST(Routine, EndsWhenHiddenWhileDelayedCallsLastUntilDestroyed) {
    Diary diary;
    TestStage stage;
    Behaviour& owner = stage.canvas().addChild("owner").add<Behaviour>();
    owner.run(inner(diary, "routine"));
    owner.after(0, [&] { diary.push_back("soon"); });
    owner.every(1, 1, [&] { diary.push_back("tick"); });
    EXPECT_THAT(diary, ElementsAre());

    // Hiding ends the routine for good, and showing the node again does not revive it. The delayed
    // calls carry on, ticking at 1 s and 2 s until the node is destroyed.
    owner.node().setActive(false).setActive(true);
    stage.wait(2);
    owner.node().destroy();
    stage.wait(2);
    EXPECT_THAT(diary, ElementsAre("soon", "tick", "tick"));
}

Routine download(std::string address, std::string& body) {
    const HttpResponse reply = co_await fetch(address);
    body = reply.body;
}

TEST(Routine, AwaitsARequestAndTakesItAlongWhenItEnds) {
    LoopbackServer server;
    server.serve("/quick", {.body = "hello"});
    server.serve("/slow", {.body = "never", .delivery = LoopbackServer::Delivery::Stalled});
    TestStage stage;
    std::string body;
    Behaviour& owner = stage.canvas().add<Behaviour>();
    owner.run(download(server.address("/quick"), body));
    stage.frame();
    EXPECT_EQ(body, "hello");

    // By default a frame waits for replies, which is why one was enough above. The stalled reply
    // never comes, so that waiting has to be switched off.
    stage.waitsForNetwork = false;
    owner.run(download(server.address("/slow"), body));
    stage.frame();
    EXPECT_EQ(http().inFlight(), 1);
    // Destroying the owner ends its routine, and the request must be dropped with it.
    owner.destroy();
    stage.wait(0.1);
    EXPECT_EQ(http().inFlight(), 0);
}

}  // namespace
}  // namespace hm::test
