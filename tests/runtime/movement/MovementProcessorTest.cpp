/*
 * Checks how a movement processor walks an agent along waypoints supplied by two finders, and how
 * it reacts to arrival, to a push from outside and to a wall. Each update moves the agent by speed
 * times time, 2 * 0.25 = 0.5 here, and may ask a finder for a new waypoint.
 */
#include "runtime/movement/MovementProcessor.h"

#include "host/physics/Body.h"
#include "host/scene/SceneTree.h"
#include "runtime/grid/Matrix.h"
#include "runtime/movement/PursuitFinders.h"
#include "runtime/paths/GenericPathFinder.h"

#include <gmock/gmock.h>

namespace Vantrel {
namespace {

using Waypoint = std::optional<Vector2>;

class FixedFinder final : public IPositionFinder {
public:
    // Keeps a reference, so a test changes the finder's answer by assigning to the waypoint, which
    // must outlive the finder.
    explicit FixedFinder(const Waypoint& answer) : _answer(answer) {}

    Waypoint Find(Vector2, Waypoint) override { return _answer; }

private:
    const Waypoint& _answer;
};

struct MovementProcessorTest : testing::Test, IMoveAgentListener {
    void OnPositionChanged(IMoveAgent&) override { ++moveCount; }
    void OnDirectionChanged(IMoveAgent&) override { ++turnCount; }

    Vector2 Step() {
        processor.ProcessUpdate(agent, 0.25f);
        return agent.Position();
    }

    Host::Context context;
    Node& node = Shared<Host::SceneTree>().Scene().AddChild();
    // The function derives depth from position, so at x = 2 the node ends with z = -2.
    OrthoMoveAgent agent{node, 2, [](Vector2 point) { return -point.x; }, this};
    Waypoint trigger;
    Waypoint maintain;
    // Declared after both waypoints, so it is destroyed before the values its finders refer to.
    MovementProcessor processor{std::make_unique<FixedFinder>(trigger), std::make_unique<FixedFinder>(maintain)};
    int moveCount = 0;
    int turnCount = 0;
};

TEST_F(MovementProcessorTest, WalksToAWaypointAndAsksForTheNextOnArrival) {
    std::vector<std::pair<Waypoint, Waypoint>> changes;
    const ObserverHandle handle =
        processor.AddObserver({.OnTargetPositionChanged = [&](Waypoint previous, Waypoint current) {
            changes.emplace_back(previous, current);
        }});
    const Vector2 first{1, 0};
    const Vector2 second{2, 0};
    trigger = first;
    maintain = second;
    EXPECT_EQ(Step(), (Vector2{0.5f, 0}));
    trigger = second;
    EXPECT_EQ(Step(), first);
    Step();
    EXPECT_EQ(Step(), second);
    EXPECT_EQ(agent.Direction(), std::nullopt);
    Step();

    EXPECT_EQ(changes, (decltype(changes){{{}, first}, {first, second}, {second, {}}}));
    EXPECT_EQ(node.LocalPosition().z, -2);
    // Four steps of 0.5 cover the distance of 2, and the fifth moves nothing. The direction
    // changes only on setting off and on stopping, since both waypoints lie the same way.
    EXPECT_EQ(moveCount, 4);
    EXPECT_EQ(turnCount, 2);
}

TEST_F(MovementProcessorTest, AnAgentThatIsPushedDropsItsWaypointAndGoesOnFromThere) {
    trigger = {9, 0};
    Step();
    trigger = {0, 9};
    node.SetLocalPosition({0, 1});
    // The walk goes on from the pushed position: 1 + 0.5 upwards, not from (0.5, 0) where the
    // agent had been.
    EXPECT_EQ(Step(), (Vector2{0, 1.5f}));

    trigger.reset();
    maintain = {9, 5};
    node.SetLocalPosition({5, 5});
    // With no trigger answer after the push, the agent stands still for one update; the maintain
    // finder leads it on in the next.
    EXPECT_EQ(Step(), (Vector2{5, 5}));
    EXPECT_EQ(Step(), (Vector2{5.5f, 5}));
}

TEST_F(MovementProcessorTest, ABodyChasesAnotherRoundAWall) {
    Matrix matrix(5, 3);
    matrix.AddBlock({2, 0}, 1, 0);
    matrix.AddBlock({2, 1}, 1, 0);
    Node& guard = node.AddChild("Guard", {0, 0, 3});
    Node& thief = node.AddChild("Thief", {4, 0});
    const auto target = std::make_shared<Physics2DTarget>(thief.Add<Host::Body>(Host::BodyType::Kinematic));
    const auto chase = [&] {
        return std::make_unique<ChasePositionFinder>(target, 10, GenericPathFinder::CreateAStar(matrix, 0));
    };
    MovementProcessor movement(chase(), IfDirected(chase()));
    Physics2DMoveAgent mover(guard.Add<Host::Body>(Host::BodyType::Kinematic), 2);

    // The wall leaves only the cell (2, 2) open, so the way is 2 up, 4 across and 2 down. Those 8
    // units at 0.5 a step take exactly 16 steps, and the first check in the loop rules out an
    // earlier arrival.
    for (int step = 0; step < 16; ++step) {
        EXPECT_NE(mover.Position(), target->Position());
        movement.ProcessUpdate(mover, 0.25f);
        EXPECT_TRUE(matrix.GetCost(NearestCell(mover.Position()), 0));
    }
    // Movement is in the plane, so the guard keeps its own depth of 3 instead of taking the
    // thief's.
    EXPECT_EQ(guard.Position(), (Vector3{4, 0, 3}));
}

} // namespace
} // namespace Vantrel
