/*
 * Drives the sample movers, spawners, pools and projectiles through stage time and checks where
 * their nodes are, what they are called and whether they are shown. Speeds and distances are
 * chosen so that each event falls well away from the moment of a check. Templates are functions
 * that add a node to a given parent, and the tests then find that node by its name. A pooled node
 * is taken with GetPooledObject and goes back through Push, which hides it until it is handed out
 * again.
 */
#include "tests/stage/test_stage.h"
#include "toolkit/samples/projectiles.h"
#include "toolkit/samples/spawners.h"
#include "toolkit/utils/object_trees.h"

namespace hm::test {
namespace {

using testing::ElementsAre;

Node& plainObject(Node& parent) {
    return parent.addChild("Made");
}

TEST(Samples, APathIsWalkedOnceRoundOrBackAndForth) {
    const std::pair<LoopType, std::string> cases[] = {
        {LoopType::None, "12222"}, {LoopType::Loop, "12012"}, {LoopType::PingPong, "12101"}};
    for (const auto& [loop, expected] : cases) {
        TestStage stage;
        auto& mover = world().create("Mover").add<MoveOnPath>();
        // The three points form a triangle with sides of 1, so at speed 1 each leg takes one
        // second, the closing one included.
        mover.SetWaypoints({{0, 0, 0}, {1, 0, 0}, lift(unitAt(60))});
        mover.speed = 1;
        mover.loopType = loop;
        std::string heading;
        // The first reading comes at 0.5 s and the rest a second apart, so each falls in the
        // middle of a leg. PingPong gives 1, 2, 1, 0, 1, while None stays on 2 after the last
        // point.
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
    // The mover starts at the origin, one unit from pointA, so joining the line takes as long as
    // each trip along it.
    for (const Vec3 expected : {mover.pointA, mover.pointB, mover.pointA}) {
        stage.wait(1);
        EXPECT_LT(glm::distance(mover.node().position(), expected), 0.05f);
    }
}

// Renames its node on arrival, so that "Sent" finds only objects still under way.
struct Arrival : Behaviour, MoveListener {
    void OnMoveComplete() override { node().name = "Arrived"; }
};

TEST(Samples, SpawnersMakeAsManyAsAskedFor) {
    TestStage stage;
    auto& maker = world().create("Maker").add<InstantiateObject>();
    maker.gameObj = plainObject;
    maker.repeat = true;
    maker.infinity = false;
    // Repeats come on top of the first object, which makes three children.
    maker.numRepeat = 2;
    maker.gapTime = 0.1f;

    auto& sender = world().create("Sender").add<SpawnAndMoveObjects>();
    sender.objectTemplate = [](Node& parent) -> Node& {
        return parent.addChild("Sent").add<Arrival>().node();
    };
    sender.quality = 2;
    sender.gapTime = 1;
    sender.waypoints = {{0, 0, 0}, {0.7f, 0, 0}};
    sender.run(sender.DoTask());

    // The second object leaves at 1 s and is halfway along the 0.7 path, at 0.35, while the first
    // has arrived. A third would leave at 2 s and still be "Sent" at the last check, so its
    // absence shows that quality is the number sent.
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
    pool.objectTemplate = [](Node& parent) -> Node& {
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
        // The wall goes on layer 1 and the mist on layer 0, so the mask 0b10 below picks the wall
        // alone.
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
    // The mist is not solid and reports through triggerBegan; the solid wall reports through
    // contactEnded. Text is added in order, so met also shows which was met first.
    hits.triggerBegan = [&](Collider& other) { met += "entered " + other.node().name; };
    hits.contactEnded = [&](Collider& other) { met += ", left " + other.node().name; };
    shot.get<Projectile>()->onRemove = [&](Projectile& spent) { pool.Push(spent.node()); };
    shooter.Shoot(*shot.get<Projectile>());
    // At speed 4 the shot is at x = 4 after one second, past the screen edge at 3.6 but still
    // active. It must be removed before it reaches 4.4.
    stage.wait(1);
    EXPECT_EQ(met, "entered Mist, left Wall");
    EXPECT_TRUE(shot.isActive());
    stage.wait(0.1);
    EXPECT_FALSE(shot.isActive());

    // onRemove has already pushed this shot. The second push must not store it twice, or the last
    // line of the test would be handed the same node while it is in flight.
    pool.Push(shot);
    EXPECT_EQ(&pool.GetPooledObject(), &shot);
    met.clear();
    // The shot goes from beyond the wall back to the shooter, and that jump must not count as
    // crossing the wall or the mist. In 0.1 s it then flies 0.4, short of the mist.
    shooter.Shoot(*shot.get<Projectile>());
    stage.wait(0.1);
    EXPECT_EQ(met, "") << "on its way back to the shooter it meets nothing";
    EXPECT_NE(&pool.GetPooledObject(), &shot);
}

TEST(Samples, APathedShotIsFiredOnTimeAndEndsAtItsDestination) {
    TestStage stage;
    auto& gun = world().create("Gun").add<PathedProjectileSpawner>();
    gun.Projectile = [](Node& parent) -> Node& { return plainObject(parent).add<PathedProjectile>().node(); };
    gun.destination = world().create("Target").place(anchor::kCentre, {0, 1}, {0, 0});
    gun.speed = 2;
    // The target is 1 away and the speed is 2, so a flight lasts 0.5 s. Being halfway at 1.25 s
    // means the shot was fired at 1 s, and it is gone by 1.75 s.
    stage.wait(1.25);
    EXPECT_NEAR(object("Made").position().y, 0.5f, 0.05f);
    stage.wait(0.5);
    EXPECT_FALSE(isShown("Made"));
}

TEST(Samples, EachOfSeveralPoolsHandsBackOnlyItsOwn) {
    TestStage stage;
    auto& pools = world().create("Pools").add<MultiPooler>();
    pools.templates = {plainObject, [](Node& parent) -> Node& { return parent.addChild("Other"); }};
    Node& spent = pools.GetPooledObject(0);
    // The index must be that of the pool the node came from. Pool 1 then makes its own node
    // instead of handing out this one.
    pools.Push(spent, 0);
    EXPECT_FALSE(isShown("Made"));
    EXPECT_EQ(pools.GetPooledObject(1).name, "Other");
    EXPECT_EQ(&pools.GetPooledObject(0), &spent);
    EXPECT_TRUE(isShown("Made"));
}

TEST(Samples, AFollowerGoesRoundWithItsTargetAndEntersWhatIsOnTheWay) {
    TestStage stage;
    auto& moon = world().create("Moon").add<MoveOnCircle>();
    // A quarter turn a second from (3, 1) leads over the cloud at (1, 3) to (-1, 1) after two
    // seconds. The moon keeps its own z of 0 and ignores the centre's 5.
    moon.center = {1, 1, 5};
    moon.radius = 2;
    moon.speed = kPi / 2;
    moon.node().add<CRotate>().speed = 45;
    world().create("Cloud").add<Collider>(Collider::Circle{0.1f}).node().setPosition(Vec2(1, 3));

    Node& follower = world().create("Follower");
    follower.add<Collider>(Collider::Circle{0.1f});
    follower.add<PhysicsFollowTarget>().target = moon.node();
    std::string met;
    follower.add<CollisionTrigger>().triggerBegan = [&](Collider& other) { met += other.node().name; };

    stage.wait(2);
    EXPECT_LT(glm::distance(moon.node().position(), Vec3(-1, 1, 0)), 0.05f);
    EXPECT_NEAR(moon.node().rotation.z, 90, 1);
    // The follower trails its target a little, hence the wider tolerance. It has to move through
    // the physics to enter the cloud on its way, and must do so once.
    EXPECT_LT(glm::distance(follower.position(), moon.node().position()), 0.15f);
    EXPECT_EQ(met, "Cloud");
}

}  // namespace

}  // namespace hm::test
