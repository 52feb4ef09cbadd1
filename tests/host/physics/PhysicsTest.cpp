/*
 * Steps a physics world in sixtieths of a second and checks where bodies end up, which contacts
 * are reported and what a downward cast finds. The fixture sets gravity and the layer pairs that
 * may meet; Make then puts a node, a body and a collider into the harness's scene. Step advances
 * time, after which the tests read node positions or what a Listener counted.
 */
#include "host/physics/Physics.h"

#include "support/Harness.h"

#include <gtest/gtest.h>

namespace Host {
namespace {

enum Layer { Ground, Runner, Shot };

struct Listener : Component, IContactListener {
    void OnTriggerBegin(Collider& other) override { onTrigger(other); }
    void OnCollisionEnd(Collider&) override { ++partings; }

    std::function<void(Collider&)> onTrigger = [](Collider&) {};
    int partings = 0;
};

struct PhysicsTest : testing::Test {
    PhysicsTest() {
        physics.SetGravity({0, -39.24f});
        physics.LetMeet(Ground, Runner);
        physics.LetMeet(Ground, Shot);
    }

    static Body& Make(Layer layer, BodyType type, Vector3 position, Shape shape) {
        Node& node = Testing::Harness::Scene().AddChild({}, position);
        node.SetLayer(layer);
        auto& body = node.Add<Body>(type);
        node.Add<Collider>(std::move(shape), layer == Shot ? Collider::Kind::Trigger : Collider::Kind::Solid);
        return body;
    }

    static Body& MakeRunner(Vector3 position) {
        return Make(Runner, BodyType::Dynamic, position, Shape::Box({-0.35f, 0, 0.7f, 1.5f}, 0.1f));
    }

    void Step(int count, const std::function<void()>& before = [] {}) {
        for (int step = 0; step < count; ++step) {
            before();
            physics.Step(1.0f / 60);
        }
    }

    // Declared ahead of physics because members are built in this order, so the harness exists
    // when Shared is asked for the world.
    Testing::Harness harness;
    Physics& physics = Shared<Physics>();
};

TEST_F(PhysicsTest, ARunnerCrossesTwoHundredTilesAndARowOfBlocksWithoutASnag) {
    Make(Ground, BodyType::Static, {}, Shape::Cells(200, 1, [](int, int) { return true; }));
    for (int x = 200; x < 230; ++x) {
        Make(Ground, BodyType::Static, {static_cast<float>(x), 0}, Shape::Box({0, 0, 1, 1}));
    }
    Body& runner = MakeRunner({1, 30});
    Step(120);
    // Passing the current y back leaves falling to the simulation. 2220 steps are 37 seconds, so
    // the runner ends near 1 + 6.1 * 37 = 226.7, past the joint at 200 and short of the end at
    // 230.
    Step(2220, [&] { runner.SetVelocity({6.1f, runner.Velocity().y}); });
    EXPECT_NEAR(runner.GetNode().Position().x, 1 + 6.1f * 37, 0.3f);
    EXPECT_NEAR(runner.GetNode().Position().y, 1, 0.05f);
}

TEST_F(PhysicsTest, AKinematicTriggerMeetsAStaticWallAndItsCallbackMayPoolAndCreate) {
    Make(Ground, BodyType::Static, {5, 0}, Shape::Cells(1, 4, [](int, int) { return true; }));
    // Covers y 2 to 3 of the cells' 0 to 4, so the shot reaches two colliders together.
    // Deactivating it in the first callback must keep the second from being reported.
    Make(Ground, BodyType::Static, {5, 2}, Shape::Box({0, 0, 1, 1}));
    Body& shot = Make(Shot, BodyType::Kinematic, {0, 2}, Shape::Circle({}, 0.2f));
    shot.SetVelocity({10, 0});
    int hits = 0;
    shot.GetNode().Add<Listener>().onTrigger = [&](Collider&) {
        ++hits;
        shot.GetNode().SetActive(false);
        MakeRunner({20, 20});
    };
    Step(60);
    EXPECT_EQ(hits, 1);
    shot.GetNode().SetActive(true);
    Step(1);
    EXPECT_EQ(hits, 2);
}

TEST_F(PhysicsTest, ARiderIsCarriedByItsMovingParentWithoutLosingContact) {
    Node& platform = Make(Ground, BodyType::Kinematic, {}, Shape::Box({-2, -1, 4, 1})).GetNode();
    Node& rider = MakeRunner({0.5f, 0.2f}).GetNode();
    const auto& listener = rider.Add<Listener>();
    Step(30);
    rider.SetParent(platform, Node::Keep::WorldPose);
    for (const Vector3 velocity : {Vector3{2, 0}, Vector3{0, 3.5f}, Vector3{0, -3.5f}}) {
        // Each direction lasts 1.5 seconds: 3 units across, then 5.25 up and 5.25 down again.
        Step(90, [&] { platform.SetLocalPosition(platform.LocalPosition() + velocity * (1.0f / 60)); });
        EXPECT_NEAR(rider.LocalPosition().x, 0.5f, 0.01f);
        EXPECT_NEAR(rider.LocalPosition().y, 0, 0.03f);
    }
    EXPECT_EQ(listener.partings, 0);
}

TEST_F(PhysicsTest, ACastDownFindsTheFloorButNotAWallAtItsSide) {
    Make(Ground, BodyType::Static, {}, Shape::Cells(4, 9, [](int x, int y) { return x == 3 || y == 0; }));
    Step(1);
    // The box spans x 2.3 to 3, flush with the wall that starts at 3, which must not count. From y
    // 4 the floor's top at 1 is beyond the reach of 0.1; from 1.05 it is 0.05 away.
    EXPECT_FALSE(physics.CastBoxDown({2.3f, 4, 0.7f, 1.5f}, 0.1f, Ground));
    EXPECT_TRUE(physics.CastBoxDown({2.3f, 1.05f, 0.7f, 1.5f}, 0.1f, Ground));
    EXPECT_FALSE(physics.CastBoxDown({2.3f, 1.05f, 0.7f, 1.5f}, 0.1f, Runner));
}

} // namespace
} // namespace Host
