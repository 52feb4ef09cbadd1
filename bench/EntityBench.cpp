/*
 * Times the entity manager's update over a steady crowd, and the killing of one entity together
 * with the creation of its replacement. Both benchmarks build a Crowd whose size is the
 * benchmark's argument, and its constructor runs one update before the timing starts. The update
 * is timed through RunWithoutAllocating, so a single allocation in a timed step fails it, while
 * the recycling loop has no such check.
 */
#include "Allocations.h"
#include "engine/activities/Activities.h"
#include "engine/entity/EntityManager.h"
#include "host/scene/SceneTree.h"

namespace Vantrel {
namespace {

constexpr float StepSeconds = 1.0f / 60;

struct Drifter : Entity {
    Vector2 place;
};

void BuildDrifter(Node& node) {
    auto& drifter = node.Add<Drifter>();
    node.Add<UpdateComponent>().OnUpdate([&drifter](float delta) { drifter.place += Vector2{1, 2} * delta; });
}

struct Crowd {
    explicit Crowd(std::int64_t size) {
        manager.AddActivity(std::make_unique<UpdateActivity>(manager));
        while (std::ssize(members) < size) {
            members.push_back(&Create());
        }
        manager.ProcessUpdate(StepSeconds);
    }

    Drifter& Create() {
        return manager.CreateEntity<Drifter>([](Drifter& drifter) { drifter.place = {}; });
    }

    Host::Context context;
    Node& view = Shared<Host::SceneTree>().Scene().AddChild();
    std::shared_ptr<EntityFactory> factory =
        std::make_shared<EntityFactory>(std::vector{Prefab::Of<Drifter>("Drifter", BuildDrifter)});
    // The manager is built from the locator, the factory and the view, so they must be declared
    // above it; they are then also destroyed after it.
    ServiceLocator locator;
    EntityManager manager{locator, std::make_unique<PoolManager>(AddView(factory, view)), StepSeconds, StepSeconds};
    std::vector<Drifter*> members;
};

void EntityStep(benchmark::State& state) {
    Crowd crowd(state.range(0));
    Bench::RunWithoutAllocating(state, [&crowd] { crowd.manager.ProcessUpdate(StepSeconds); });
    // An inverted rate shows seconds per entity: a step of 5 µs over 100 entities reads as 50 ns.
    state.counters["per_entity"] = {static_cast<double>(state.range(0)),
                                    benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}
BENCHMARK(EntityStep)->Arg(100)->Arg(1'000)->Arg(10'000);

/// Kills the oldest entity and takes it from the pool again.
void EntityRecycle(benchmark::State& state) {
    Crowd crowd(state.range(0));
    std::size_t oldest = 0;
    for (auto _ : state) {
        crowd.members[oldest]->Kill();
        crowd.members[oldest] = &crowd.Create();
        // The slot just refilled holds the youngest, so the next one holds the oldest; with 100
        // members, slot 99 is followed by 0.
        oldest = (oldest + 1) % crowd.members.size();
    }
}
BENCHMARK(EntityRecycle)->Arg(100)->Arg(1'000)->Arg(10'000);

} // namespace
} // namespace Vantrel
