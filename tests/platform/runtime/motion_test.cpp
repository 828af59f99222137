/*
 * Checks tweens, animators, particles and collider queries against a stage whose time moves only
 * by wait() and frame(). Each case sets something going, advances the clock to a chosen moment and
 * compares the state with what the timing predicts. A hundred canvas units make one world unit
 * here, which is why canvas sizes and world bounds differ by that factor.
 */
#include "platform/motion/animator.h"
#include "platform/motion/tween.h"
#include "platform/physics/collider.h"
#include "tests/stage/test_stage.h"
#include "theme/effects.h"

namespace hm::test {
namespace {

using testing::ElementsAre;

TEST(Tween, ArrivesExactlyCompletesOnceAndDiesWithItsOwner) {
    TestStage stage;
    Node &mover = stage.canvas().addChild("mover"), &doomed = stage.canvas().addChild("doomed");
    int completed = 0;
    tween::moveAnchoredTo(mover, {100, 0}, 1).ease(Ease::Linear).delay(0.5f).onComplete([&] { ++completed; });
    tween::scaleTo(doomed, Vec3(2), 1).onComplete([&] { completed += 10; });
    doomed.destroy();
    // Half a second of delay leaves half a second of linear motion, so the mover is at 50 of 100.
    // The doomed node's tween would add 10 to the count if it outlived its owner.
    stage.wait(1);
    EXPECT_NEAR(mover.anchoredPosition.x, 50, 0.1);
    stage.wait(2);
    EXPECT_EQ(mover.anchoredPosition.x, 100);
    EXPECT_EQ(completed, 1);
}

TEST(Tween, ASequenceRunsItsStepsInTurnAndRepeatsThem) {
    TestStage stage;
    Node& node = stage.canvas().addChild("node");
    int calls = 0;
    tween::sequence(node)
        .append(tween::moveAnchoredTo(node, {10, 0}, 1))
        .append(tween::moveAnchoredTo(node, {10, 20}, 1).ease(Ease::Linear))
        .join(tween::fadeTo(node, 0, 0.5f))
        .appendCall([&] { ++calls; })
        .loop(2);
    // The first step ends at 1 s. Half a second later the second has covered half of its 20 units,
    // and the fade joined to it is complete. Two rounds last 4 s in all, so the final count stays
    // at 2.
    stage.wait(1.5);
    EXPECT_NEAR(glm::distance(node.anchoredPosition, Vec2(10, 10)), 0, 0.1);
    EXPECT_EQ(node.alpha, 0);
    stage.wait(5);
    EXPECT_EQ(calls, 2);
}

TEST(Tween, PunchesLeaveNoTraceHoweverTheyOverlapOrEnd) {
    TestStage stage;
    Node& node = stage.canvas().addChild("node").place(anchor::kCentre, {0, 0}, {100, 100}).restAt(250);
    // A punch of 50 on a resting scale of 250 adds a fifth, hence a width of 1.2 near the peak.
    tween::punchScale(node, Vec3(50), 0.5f);
    stage.wait(0.17);
    EXPECT_NEAR(node.worldBounds().width(), 1.2, 0.01);
    // Starts while the first punch is still running and is killed 0.1 s before its own end;
    // neither may leave a remainder in the scale.
    Tween second = tween::punchScale(node, Vec3(50), 0.5f);
    stage.wait(0.4);
    second.kill();
    second = {};
    stage.frame();
    EXPECT_FLOAT_EQ(node.worldBounds().width(), 1);
}

TEST(Animator, FollowsTriggersFiresEventsAndKeepsATriggerThatComesEarly) {
    TestStage stage;
    int events = 0;
    Animator& animator = stage.canvas().add<Animator>();
    animator.state("Idle")
        .state("Show", {.length = 1, .next = "Idle", .events = {{0.5f, [&] { ++events; }}}})
        .state("Hide", {.length = 1})
        .onTrigger("show", "Show", "Idle")
        .onTrigger("hide", "Hide", "Idle");
    animator.trigger("show");
    // "hide" applies only in Idle, and the animator is already bound for Show. The trigger waits
    // until Show ends after 1 s and returns to Idle; Hide names no next state, so it is still
    // current at 3.9 s.
    animator.trigger("hide");
    stage.wait(0.9);
    EXPECT_EQ(animator.currentState(), "Show");
    stage.wait(3);
    EXPECT_EQ(animator.currentState(), "Hide");
    EXPECT_EQ(events, 1);
}

TEST(Particles, ADriftIsInFlowAtOnceAndABurstDiesAway) {
    TestStage stage;
    EXPECT_GT(theme::ambience(stage.canvas(), theme::Ambience::Snow).count(), 20);
    Particles& stars = theme::starBurst(stage.canvas());
    // The burst is set off by activating its node, whereas the snow above has particles without
    // any wait.
    stars.node().setActive(true);
    EXPECT_GT(stars.count(), 0);
    stage.wait(2);
    EXPECT_EQ(stars.count(), 0);
}

// Writes its node's name into a list it does not own, so the list must outlive the gate.
struct Gate : Behaviour, TriggerListener {
    explicit Gate(std::vector<std::string>& passed) : passed(passed) {}
    void onTriggerEnter(Collider&) override { passed.push_back(node().name); }
    std::vector<std::string>& passed;
};

TEST(Physics, AFastMoveEntersEverythingOnItsWayInOrder) {
    std::vector<std::string> passed;
    TestStage stage;
    // The probe travels along y = 0 with radius 0.1. "beside" is 1.2 away, more than the combined
    // radius of 1.1, so it is missed. "far" is created first, which shows that the order comes
    // from the path.
    for (auto [name, at] : {std::pair("far", Vec2(6, 0)), {"near", Vec2(3, 0)}, {"beside", Vec2(4, 1.2)}}) {
        Node& gate = world().create(name);
        gate.setPosition(at);
        gate.add<Collider>(Collider::Circle{1});
        gate.add<Gate>(passed);
    }
    Node& probe = world().create("probe");
    probe.add<Collider>(Collider::Circle{0.1f}).moving = true;
    probe.setPosition(Vec2(6, 0));
    stage.wait(0.1);
    EXPECT_THAT(passed, ElementsAre("near", "far"));
}

TEST(Physics, QueriesRespectShapeScaleAndTheSwitch) {
    TestStage stage;
    Collider& box = stage.canvas().addChild("box").add<Collider>(Collider::Box{{100, 100}});
    EXPECT_EQ(physics::at({0.49f, 0.49f}), &box);
    EXPECT_EQ(physics::at({0.51f, 0}), nullptr);
    EXPECT_THAT(physics::along({-2, -2}, {2, 2}), ElementsAre(&box));
    // This line passes 0.1 above the corner at (-0.5, 0.5), although the rectangle around it
    // overlaps the box.
    EXPECT_THAT(physics::along({-2, -0.9f}, {0.9f, 2}), ElementsAre());
    box.setEnabled(false);
    EXPECT_THAT(physics::within({0, 0}, 3), ElementsAre());
}

}  // namespace
}  // namespace hm::test
