/*
 * Draws random numbers from the shared host source and turns a draw into a weighted choice, by
 * scaling it to the sum of the weights.
 */
#include "runtime/random/RandomManager.h"

#include "host/core/Log.h"
#include "host/core/Random.h"

#include <fmt/core.h>

#include <numeric>

namespace Vantrel {

int HostRandomManager::RandomInt(int from, int to) {
    return Shared<Host::Random>().Range(from, to);
}

float HostRandomManager::RandomFloat(float from, float to) {
    return Shared<Host::Random>().Range(from, to);
}

// Walks the weights, subtracting each one passed. For weights 2, 0, 3, a draw of 2 passes the
// first, then the zero since 0 < 0 fails, and gives index 2. A draw of 5 passes them all and falls
// back to lastPositive, also 2.
int PickByWeight(std::span<const float> weights, float draw) {
    int lastPositive = -1;
    for (int index = 0; index < std::ssize(weights); ++index) {
        if (draw < weights[index]) {
            return index;
        }
        draw -= weights[index];
        if (weights[index] > 0) {
            lastPositive = index;
        }
    }
    // The draw may equal the total.
    return lastPositive;
}

int WeightedRandom(IRandomManager& manager, std::span<const float> weights) {
    return PickByWeight(weights, manager.RandomFloat(0, std::accumulate(weights.begin(), weights.end(), 0.0f)));
}

void LogInvalidPickCount(int count, std::size_t items) {
    Host::Log::Error(fmt::format("Invalid count={0} items={1}", count, items));
}

} // namespace Vantrel
