#include "runtime/data/RecordJson.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace Vantrel {
namespace {

/// Shaped as the level progress is stored.
struct Progress {
    void Describe(auto member) {
        member("currentLevel", currentLevel);
        member("stars", stars);
    }

    int currentLevel = 0;
    OrderedMap<int, int> stars;
};

/// Reads a record whose stars name that many levels, as a damaged or doctored save may.
void RecordRead(benchmark::State& state) {
    std::string text = R"({"currentLevel":3,"stars":{)";
    for (std::int64_t level = 0; level < state.range(0); ++level) {
        text += fmt::format(R"({}"{}":3)", level == 0 ? "" : ",", level);
    }
    text += "}}";
    for (auto _ : state) {
        benchmark::DoNotOptimize(RecordJson::Read<Progress>(RecordJson::Parse(text)));
    }
    state.counters["per_key"] = {static_cast<double>(state.range(0)),
                                 benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}
BENCHMARK(RecordRead)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

/// Writes the text of a record whose stars name that many levels.
void RecordWrite(benchmark::State& state) {
    Progress progress{.currentLevel = 3};
    std::vector<OrderedMap<int, int>::Entry> stars;
    for (int level = 0; level < state.range(0); ++level) {
        stars.emplace_back(level, 3);
    }
    progress.stars = OrderedMap<int, int>(std::move(stars));
    for (auto _ : state) {
        benchmark::DoNotOptimize(RecordJson::Write(progress).dump());
    }
    state.counters["per_key"] = {static_cast<double>(state.range(0)),
                                 benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}
BENCHMARK(RecordWrite)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Vantrel
