/*
 * Tests the life of entities in an EntityManager: creation from prefabs, the begin and end calls,
 * pooling, the lists by type, and the split of a frame into steps. The fixture wires a locator, a
 * factory and a parent node into one manager, and AddActivity lets a test run code inside a step.
 * Several tests depend on how lists change: a removal moves the last item into the gap, and
 * changes made during an activity show once it is over.
 */
#include "engine/entity/EntityManager.h"

#include "engine/entity/UpdateComponent.h"
#include "host/scene/SceneTree.h"
#include "runtime/schedule/ScheduleManager.h"
#include "support/LogWatch.h"
#include "support/Throws.h"

namespace Vantrel {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

struct Animal : Entity {};
struct Ghost : Entity {};
struct Stone : Entity {};

struct Hen : Animal {
    void OnBegin() override { sawSchedule = static_cast<bool>(schedule); }
    // Kills the entity again while it is ending, which must be refused. The flag starts as true,
    // so an OnEnd that never ran would fail the test as well.
    void OnEnd() override { killedAgain = Kill(); }

    Inject<IScheduleManager> schedule{*this, EntityTag};
    bool sawSchedule = false;
    bool killedAgain = true;
};

// Lets a test run its own code as an activity, within the steps of the manager.
struct CallbackActivity : IActivity {
    explicit CallbackActivity(std::function<void(float)> callback) : callback(std::move(callback)) {}
    void ProcessUpdate(float delta) override { callback(delta); }

    std::function<void(float)> callback;
};

struct EntityManagerTest : testing::Test {
    void AddActivity(std::function<void(float)> callback) {
        manager.AddActivity(std::make_unique<CallbackActivity>(std::move(callback)));
    }

    Testing::LogWatch log;
    Host::Context context;
    // The parent under which created entities are placed; its children show whether a failed
    // creation left a node behind.
    Node& view = Shared<Host::SceneTree>().Scene().AddChild();
    std::shared_ptr<EntityFactory> factory = std::make_shared<EntityFactory>(
        std::vector{Prefab::Of<Hen>("Hen", [](Node& node) { node.Add<Hen>().GetNode().Add<UpdateComponent>(); }),
                    Prefab::Of<Stone>("Stone", [](Node& node) { node.Add<Stone>(); })});
    ServiceLocator locator;
    // Declared last because it is built from the locator, the factory and the view. The times are
    // the length of a whole step, 0.02, and the shortest rest that is still run as a step, 0.005.
    EntityManager manager{locator, std::make_unique<PoolManager>(AddView(factory, view)), 0.02f, 0.005f};
};

// The frame of 0.05 gives two whole steps and a rest of 0.01, long enough to run. The frame of
// 0.043 leaves 0.003, which is too short and is carried over; with the next frame of 0.004 it
// makes the step of 0.007.
TEST_F(EntityManagerTest, AFrameRunsWholeStepsAndCarriesAShortRest) {
    std::vector<float> steps;
    AddActivity([&steps](float delta) { steps.push_back(delta); });
    for (const float frame : {0.05f, 0.043f, 0.004f}) {
        manager.ProcessUpdate(frame);
    }
    EXPECT_THAT(steps, Pointwise(FloatNear(1e-6f), {0.02f, 0.02f, 0.01f, 0.02f, 0.02f, 0.007f}));
}

TEST_F(EntityManagerTest, AnEntityBeginsAfterItsInitializerAndIsKilledOnlyOnce) {
    locator.Provide(std::make_shared<ScheduleManager>());
    // The initializer sees the entity before it is alive, so it can set up state that OnBegin
    // relies on.
    Hen& hen = manager.CreateEntity<Hen>([](const Hen& fresh) { EXPECT_FALSE(fresh.IsAlive()); });
    EXPECT_TRUE(hen.sawSchedule);
    EXPECT_EQ(hen.GetNode().Parent(), &view);
    EXPECT_TRUE(hen.Kill());
    EXPECT_FALSE(hen.killedAgain);
    EXPECT_FALSE(hen.Kill());
    EXPECT_FALSE(hen.GetNode().IsActive());
    // A killed entity has lost its locator, so services can't be reached through it any more.
    EXPECT_THROW(hen.GetServiceLocator(), Host::ArgumentNullError);
}

TEST_F(EntityManagerTest, ListsChangeOnlyBetweenActivitiesAndThePoolGivesBackTheLatest) {
    Hen* hens[] = {&manager.CreateEntity<Hen>(), &manager.CreateEntity<Hen>(), &manager.CreateEntity<Hen>()};
    const auto& animals = manager.FindEntities<Animal>();
    AddActivity([&](float) {
        hens[0]->Kill();
        hens[1]->Kill();
        // hens[1] was killed last, so the pool hands it out first. The new hen is the same object
        // as the old one.
        EXPECT_EQ(&manager.CreateEntity<Hen>(), hens[1]);
        // The list is held by reference, yet keeps its three items until this activity returns.
        EXPECT_EQ(animals.size(), 3U);
    });
    AddActivity([&](float) { EXPECT_THAT(animals, ElementsAre(hens[2], hens[1])); });
    manager.ProcessUpdate(0.02f);
    EXPECT_EQ(manager.FindComponents<UpdateComponent>().size(), 2U);
}

TEST_F(EntityManagerTest, AListFirstAskedForLateIsInTheOrderOfItsOwnChanges) {
    Hen& first = manager.CreateEntity<Hen>();
    Stone& stone = manager.CreateEntity<Stone>();
    Hen& second = manager.CreateEntity<Hen>();
    Hen& third = manager.CreateEntity<Hen>();
    stone.Kill();
    first.Kill();
    // A list of hens alone would go from first, second, third to third, second, as the last item
    // fills the gap. The late list must have this order too, though the stone stood among the
    // entities.
    EXPECT_THAT(manager.FindEntities<Hen>(), ElementsAre(&third, &second));
}

TEST_F(EntityManagerTest, AnUncachedTypeIsListedAfreshInTheOrderOfTheEntities) {
    Hen& first = manager.CreateEntity<Hen>();
    Stone& stone = manager.CreateEntity<Stone>();
    Hen& second = manager.CreateEntity<Hen>();
    Hen& third = manager.CreateEntity<Hen>();
    stone.Kill();
    first.Kill();
    ASSERT_THAT(manager.FindEntities<Hen>(), ElementsAre(&third, &second));
    const auto hens = manager.FindComponents<Hen>();
    // Here the order is that of all the entities. Killing the stone turns first, stone, second,
    // third into first, third, second, and killing the first hen then leaves second, third.
    EXPECT_THAT(hens.Items(), ElementsAre(&second, &third));
    EXPECT_TRUE(log.HasLine("is not cached"));
    manager.CreateEntity<Hen>();
    // The result is a snapshot: a hen created later does not join it.
    EXPECT_EQ(hens.size(), 2U);
}

TEST_F(EntityManagerTest, AnErrorLeavesNeitherALockNorAHalfMadeEntity) {
    AddActivity([this](float) { manager.CreateEntity<Hen>([](Hen&) { throw Host::Error("broken"); }); });
    EXPECT_THROW(manager.ProcessUpdate(0.02f), Host::Error);
    // Creating a hen outside a step must show in the list at once, which it would not if the
    // failed step had left the lists locked.
    Hen& hen = manager.CreateEntity<Hen>();
    EXPECT_THAT(manager.Entities(), ElementsAre(&hen));
    EXPECT_EQ(view.Children().size(), 1U);
}

TEST_F(EntityManagerTest, AnEntityEndsThoughAnObserverOfItsRemovalFails) {
    const auto handle = manager.AddObserver({.OnEntityRemoved = [](Entity&) { throw Host::Error("broken"); }});
    Hen& hen = manager.CreateEntity<Hen>();
    EXPECT_THROW(hen.Kill(), Host::Error);
    EXPECT_THROW(hen.GetServiceLocator(), Host::ArgumentNullError);
    // The hen went back to the pool although the observer threw, so the next creation gets the
    // same object.
    EXPECT_EQ(&manager.CreateEntity<Hen>(), &hen);
}

TEST_F(EntityManagerTest, TemplatesAreFoundByAnyOfTheirBases) {
    EXPECT_EQ(manager.CreateEntity<Animal>().GetNode().Name(), "Hen");
    EXPECT_THAT([&] { manager.CreateEntity<Ghost>(); }, Testing::RaisesWith("Cannot find prefab for type"));
    // The Hen prefab is found by its type, but a Hen is no Ghost, so the cast fails. The count
    // below shows that this leaves no entity behind.
    EXPECT_THROW(manager.CreateEntity<Ghost>(ComponentType::Of<Hen>(), [](Ghost&) {}), Host::InvalidCastError);
    EXPECT_EQ(manager.Entities().size(), 1U);
}

} // namespace
} // namespace Vantrel
