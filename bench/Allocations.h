#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace Bench {

/// Calls of `operator new` since the program started.
std::size_t AllocationCount();

/// Times `step`, and fails the benchmark if it allocates.
template <class Step>
void RunWithoutAllocating(benchmark::State& state, Step step) {
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        step();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations > 0) {
        state.SkipWithError("A steady step allocates");
    }
}

} // namespace Bench
