#include "theme/widgets.h"
#include "platform/services/settings.h"
#include "tests/stage/test_stage.h"
#include "toolkit/audio/sound.h"
#include "toolkit/buttons/button_widgets.h"
#include "toolkit/buttons/switches.h"
#include "toolkit/samples/projectiles.h"
#include "toolkit/samples/spawners.h"
#include "toolkit/utils/object_trees.h"
#include "toolkit/widgets/floating_effects.h"
#include "toolkit/widgets/guide.h"
#include "toolkit/widgets/number_labels.h"
#include "toolkit/widgets/scene_helpers.h"

namespace hm::test {
namespace {

using testing::ElementsAre;

Node& plainObject(Node& parent) {
    return parent.addChild("Made");
}

TEST(Widgets, AStepperStaysWithinItsLimitsAndClicksUnlessSoundIsOff) {
    TestStage stage;
    stage.canvas().add<Sound>();
    addSwitch<ButtonSoundToggle>(stage.canvas(), "Switch");
    auto& stepper = theme::label(stage.canvas(), "Count", "", theme::bold(30)).node().add<UpDownNumber>();
    std::vector<std::string> shown;
    stepper.onNumberChanged.connect([&] { shown.push_back(textOf("Count")); });
    stepper.max = 3;
    stage.frame();

    stepper.OnNumberChanged(-1);
    stage.tap("Switch");
    stepper.OnNumberChanged(9);
    stepper.hasLimit = true;
    stepper.OnNumberChanged(1);
    stepper.max = 0;
    stepper.OnNumberChanged(1);
    EXPECT_THAT(shown, ElementsAre("1", "1", "10", "3/3"));
    EXPECT_THAT(stage.events().names("sound"), ElementsAre("back button"));
}

TEST(Widgets, ARadioGroupStoresItsChoiceOnlyWhenAsked) {
    TestStage stage;
    settings().setInt("pace", 7);
    auto& group = stage.canvas().add<RadioGroup>();
    group.preferenceKey = "pace";
    for (const char* name : {"Slow", "Quick"})
        group.highlights.push_back(stage.canvas().addChild(name).add<Image>());
    stage.frame();
    EXPECT_FALSE(isShown("Slow") || isShown("Quick"));

    group.OnItemClick(1);
    EXPECT_TRUE(isShown("Quick"));
    EXPECT_EQ(settings().getInt("pace", 0), 7);
    group.SaveChanged();
    EXPECT_EQ(settings().getInt("pace", 0), 1);
}

TEST(Widgets, AGuideHidesItselfAndNeverReturnsOnceDone) {
    TestStage stage;
    constexpr auto kKind = Guide::Type::TipSkipBall;
    auto& guide = stage.canvas().add<Guide>(kKind);
    guide.content = stage.canvas().addChild("Tip").setActive(false);
    guide.autoHideAfterTime = 1;
    GuideController::Show(kKind);
    EXPECT_TRUE(GuideController::IsShowing(kKind));
    stage.wait(1.1);
    EXPECT_FALSE(isShown("Tip"));

    GuideController::Done(kKind);
    GuideController::Show(kKind);
    EXPECT_FALSE(isShown("Tip"));
    EXPECT_EQ(settings().getInt("is_guide_TipSkipBall_done", 0), 1);
}

TEST(Widgets, BackgroundsGoByLevelAndTheDragThresholdByDensity) {
    BackgroundChanger changer;
    changer.levelIndexes = {5, 10, 30};
    for (const auto& [level, index] : {std::pair{3, 0}, {9, 0}, {10, 1}, {45, 2}})
        EXPECT_EQ(changer.GetLevelIndex(level), index);

    for (const auto& [dpi, threshold] : {std::pair{480.f, 30}, {120.f, 10}, {0.f, 10}}) {
        TestStage stage({.screen = {720, 1280, dpi}});
        stage.canvas().add<DragCorrector>();
        stage.frame();
        EXPECT_EQ(pointerEvents().dragThreshold, threshold);
    }
}

TEST(Widgets, AFloatingObjectBobsAroundItsPlace) {
    TestStage stage;
    Node& cloud = stage.canvas().addChild("Cloud").place(anchor::kTop, {5, -100}, {10, 10});
    cloud.add<TLV::GameUtils::FloatingEffectUI>();
    std::set<float> heights;
    for (double time = 0; time < 2 * kPi; time += Stage::kFrame, stage.frame())
        heights.insert(cloud.anchoredPosition.y);
    EXPECT_NEAR(*heights.begin(), -130, 0.1);
    EXPECT_NEAR(*heights.rbegin(), -70, 0.1);
}

TEST(Samples, APathIsWalkedOnceRoundOrBackAndForth) {
    const std::pair<LoopType, std::string> cases[] = {
        {LoopType::None, "12222"}, {LoopType::Loop, "12012"}, {LoopType::PingPong, "12101"}};
    for (const auto& [loop, expected] : cases) {
        TestStage stage;
        auto& mover = world().create("Mover").add<MoveOnPath>();
        mover.SetWaypoints({{0, 0, 0}, {1, 0, 0}, lift(unitAt(60))});
        mover.speed = 1;
        mover.loopType = loop;
        std::string heading;
        for (stage.wait(0.5); heading.size() < expected.size(); stage.wait(1))
            heading += std::to_string(mover.currentIndex);
        EXPECT_EQ(heading, expected);
    }
}

TEST(Samples, ALineIsJoinedAtItsStartAndThenShuttled) {
    TestStage stage;
    auto& mover = world().create("Mover").add<MoveOnLine>();
    mover.pointA = {1, 0, 0};
    mover.pointB = {1, 1, 0};
    mover.speed = 1;
    for (const Vec3 expected : {mover.pointA, mover.pointB, mover.pointA}) {
        stage.wait(1);
        EXPECT_LT(glm::distance(mover.node().position(), expected), 0.05f);
    }
}

struct Arrival : Behaviour, MoveListener {
    void OnMoveComplete() override { node().name = "Arrived"; }
};

TEST(Samples, SpawnersMakeAsManyAsAskedFor) {
    TestStage stage;
    auto& maker = world().create("Maker").add<InstantiateObject>();
    maker.gameObj = plainObject;
    maker.repeat = true;
    maker.infinity = false;
    maker.numRepeat = 2;
    maker.gapTime = 0.1f;

    auto& sender = world().create("Sender").add<SpawnAndMoveObjects>();
    sender.prefab = [](Node& parent) -> Node& { return parent.addChild("Sent").add<Arrival>().node(); };
    sender.quality = 2;
    sender.gapTime = 1;
    sender.waypoints = {{0, 0, 0}, {0.7f, 0, 0}};
    sender.run(sender.DoTask());

    stage.wait(1.5);
    EXPECT_EQ(maker.node().childCount(), 3);
    EXPECT_NEAR(object("Sent").position().x, 0.35f, 0.05f);
    EXPECT_NEAR(object("Arrived").position().x, 0.7f, 1e-4);
    stage.wait(1);
    EXPECT_FALSE(isShown("Sent"));
}

TEST(Samples, AShotPassesThroughThingsAndReturnsToItsPoolOffScreen) {
    TestStage stage;
    auto& pool = world().create("Pool").add<Pooler>();
    pool.prefab = [](Node& parent) -> Node& {
        Node& shot = parent.addChild("Shot");
        shot.add<Projectile>();
        auto& body = shot.add<Collider>(Collider::Circle{0.1f});
        body.moving = body.solid = true;
        return shot;
    };
    for (const bool solid : {false, true}) {
        auto& thing = world().create(solid ? "Wall" : "Mist").add<Collider>(Collider::Circle{0.2f});
        thing.node().setPosition(Vec2(solid ? 2 : 1, 0));
        thing.solid = solid;
        thing.layer = solid;
    }
    EXPECT_THAT(CUtils::GetObjectInRange<Collider>({0, 0, 0}, 3, 0b10),
                ElementsAre(object("Wall").get<Collider>()));

    auto& shooter = world().create("Shooter").add<Shooter>();
    shooter.defaultSpeed = 4;
    shooter.direction = {1, 0, 0};
    stage.frame();

    Node& shot = pool.GetPooledObject();
    std::string met;
    auto& hits = shot.add<CollisionTrigger>();
    hits.triggerBegan = [&](Collider& other) { met += "entered " + other.node().name; };
    hits.contactEnded = [&](Collider& other) { met += ", left " + other.node().name; };
    shot.get<Projectile>()->onRemove = [&](Projectile& spent) { pool.Push(spent.node()); };
    shooter.Shoot(*shot.get<Projectile>());
    stage.wait(1);
    EXPECT_EQ(met, "entered Mist, left Wall");
    EXPECT_TRUE(shot.isActive());
    stage.wait(0.1);
    EXPECT_FALSE(shot.isActive());

    pool.Push(shot);
    EXPECT_EQ(&pool.GetPooledObject(), &shot);
    EXPECT_NE(&pool.GetPooledObject(), &shot);
}

TEST(Samples, APathedShotIsFiredOnTimeAndEndsAtItsDestination) {
    TestStage stage;
    auto& gun = world().create("Gun").add<PathedProjectileSpawner>();
    gun.Projectile = [](Node& parent) -> Node& { return plainObject(parent).add<PathedProjectile>().node(); };
    gun.destination = world().create("Target").place(anchor::kCentre, {0, 1}, {0, 0});
    gun.speed = 2;
    stage.wait(1.25);
    EXPECT_NEAR(object("Made").position().y, 0.5f, 0.05f);
    stage.wait(0.5);
    EXPECT_FALSE(isShown("Made"));
}

}  // namespace

}  // namespace hm::test
