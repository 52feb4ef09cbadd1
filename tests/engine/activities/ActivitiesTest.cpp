/*
 * Drives the activities with hand-picked time steps and compares the exact results: update
 * callbacks in their order, the choice of a prefab for a type, and the position of a following
 * camera. The prefabs give every entity an UpdateComponent beside it, so a test reaches the
 * callbacks through the entity's node. The factory is shared by the fixture, and the tests use it
 * both directly and through a PoolManager.
 */
#include "engine/activities/Activities.h"

#include "engine/activities/CameraActivity.h"
#include "engine/entity/EntityManager.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace Vantrel {
namespace {

struct Animal : Entity {};
struct Hen : Animal {};
struct Fox : Animal {};
struct Ghost : Entity {};

template <class T>
Prefab Make(std::string name) {
    return Prefab::Of<T>(std::move(name), [](Node& node) { node.Add<T>().GetNode().template Add<UpdateComponent>(); });
}

struct ActivitiesTest : testing::Test {
    Testing::Harness app;
    std::shared_ptr<EntityFactory> factory =
        std::make_shared<EntityFactory>(std::vector{Make<Hen>("Hen"), Make<Fox>("Fox")});
};

// Both time values are 1, so ProcessUpdate(2) makes two steps of 1. The fox was created last and
// runs first, giving 31. It kills the hen, whose callbacks still run in that step, last added
// first, with half the delta: 20.5 and 10.5. The second step reaches the fox alone, and gives 31
// again.
TEST_F(ActivitiesTest, UpdatesRunBackwardsAndStillReachAnEntityKilledInThatStep) {
    ServiceLocator locator;
    EntityManager manager(locator, std::make_unique<PoolManager>(factory), 1, 1);
    manager.AddActivity(std::make_unique<UpdateActivity>(manager));
    Hen& hen = manager.CreateEntity<Hen>();
    auto& henUpdate = hen.GetNode().Get<UpdateComponent>();
    std::vector<float> calls;
    henUpdate.SetTimeMultiplier(0.5f);
    henUpdate.OnUpdate([&](float delta) { calls.push_back(10 + delta); });
    henUpdate.OnUpdate([&](float delta) { calls.push_back(20 + delta); });
    manager.CreateEntity<Fox>().GetNode().Get<UpdateComponent>().OnUpdate([&](float delta) {
        calls.push_back(30 + delta);
        hen.Kill();
    });
    manager.ProcessUpdate(2);
    EXPECT_THAT(calls, testing::ElementsAre(31, 20.5f, 10.5f, 31));
}

TEST_F(ActivitiesTest, TheFactoryTakesTheFirstTemplateThatFits) {
    EXPECT_EQ(factory->GetPrefab(ComponentType::Of<Animal>())->Name(), "Hen");
    factory->SortItems();
    // Sorting puts Fox ahead of Hen, and both fit Animal, so the answer depends on the order of
    // the list.
    EXPECT_EQ(factory->GetPrefab(ComponentType::Of<Animal>())->Name(), "Fox");
    EXPECT_THROW(factory->Create(ComponentType::Of<Ghost>()), Host::ArgumentNullError);
}

TEST_F(ActivitiesTest, TheCameraJumpsToItsFirstTargetGlidesToTheNextAndKeepsTheViewInsideTheMap) {
    app.Resize(800, 400);
    Node& eye = app.Scene().AddChild();
    Node* target = nullptr;
    // The target is captured by reference, so each assignment below changes what the activity
    // follows.
    CameraActivity activity(eye.Add<Host::FollowCamera>(eye.Add<Host::Camera>(2.5f), Host::FollowCamera::Feel{}),
                            [&target] { return target; });
    // Wider than the view of 10 by 5, but lower.
    activity.SetBoundary(30, 3, 1, 0);
    activity.ProcessUpdate(0.02f);
    // Without a target the camera stays where it is.
    EXPECT_EQ(eye.Position().Xy(), (Vector2{0, 0}));

    target = &app.Scene().AddChild("First", {12, 9});
    activity.ProcessUpdate(0.02f);
    // The map is lower than the view, so y rests at the map's middle, 1, and not at the target's
    // 9.
    EXPECT_EQ(eye.Position().Xy(), (Vector2{12, 1}));

    target = &app.Scene().AddChild("Second", {40, 9});
    activity.ProcessUpdate(0.02f);
    EXPECT_THAT(eye.Position().x, testing::AllOf(testing::Gt(12), testing::Lt(20)));
    activity.ProcessUpdate(10);
    // The view is 10 wide, so a centre at 25.5 puts its right edge at 30.5, which is 30 cells from
    // 0.5.
    EXPECT_FLOAT_EQ(eye.Position().x, 25.5f);
    activity.ClearBoundary();
    activity.ProcessUpdate(10);
    EXPECT_FLOAT_EQ(eye.Position().x, 40);
}

} // namespace
} // namespace Vantrel
