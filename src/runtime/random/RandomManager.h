#pragma once

#include "runtime/services/Service.h"

#include <span>
#include <vector>

namespace Vantrel {

class IRandomManager : public ServiceAttribute<"Vantrel.IRandomManager"> {
public:
    /// `to` is not included.
    virtual int RandomInt(int from, int to) = 0;
    /// Both ends are included.
    virtual float RandomFloat(float from, float to) = 0;
};

/// Draws from the run's random source.
class HostRandomManager final : public IRandomManager {
public:
    int RandomInt(int from, int to) override;
    float RandomFloat(float from, float to) override;
};

template <class T>
struct Weighted {
    float weight = 0;
    T item{};
};

template <class T>
struct WeightedPick {
    /// -1 when nothing was drawn.
    int index = -1;
    T item{};
};

/// The index on which a draw from 0 to the weights' total falls; -1 when no weight is positive.
int PickByWeight(std::span<const float> weights, float draw);

int WeightedRandom(IRandomManager& manager, std::span<const float> weights);

template <class T>
WeightedPick<T> WeightedRandom(IRandomManager& manager, const std::vector<Weighted<T>>& items) {
    std::vector<float> weights;
    weights.reserve(items.size());
    for (const Weighted<T>& entry : items) {
        weights.push_back(entry.weight);
    }
    const int index = WeightedRandom(manager, weights);
    return index < 0 ? WeightedPick<T>{} : WeightedPick<T>{index, items[index].item};
}

void LogInvalidPickCount(int count, std::size_t items);

/// Picks without replacement, by setting the weights of the picked items to zero. Raises when the
/// positive weights run out.
template <class T>
std::vector<WeightedPick<T>> WeightedRandomMultiple(IRandomManager& manager, int count,
                                                    std::vector<Weighted<T>>& items) {
    if (std::ssize(items) < count) {
        LogInvalidPickCount(count, items.size());
    }
    std::vector<WeightedPick<T>> picks;
    while (std::ssize(picks) < count) {
        const int index = picks.emplace_back(WeightedRandom(manager, items)).index;
        if (index < 0) {
            throw Host::IndexOutOfRangeError("There is no item left to pick");
        }
        items[index].weight = 0;
    }
    return picks;
}

} // namespace Vantrel
