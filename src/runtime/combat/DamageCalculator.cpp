/*
 * Rolls damage from stats and lets wrappers adjust the result. A wrapper first calls the
 * calculator it holds, then changes one field, so nested wrappers take effect from the inside out.
 * Stats are read again on each roll, so a change between two hits shows in the second.
 */
#include "runtime/combat/DamageCalculator.h"

#include "host/core/Random.h"

namespace Vantrel {

DirectDamageCalculator::DirectDamageCalculator(std::shared_ptr<const IStatsItem> attackDamageStats,
                                               std::shared_ptr<const IStatsItem> criticalRateStats,
                                               std::shared_ptr<const IStatsItem> criticalDamageStats, std::string id)
    : _attackDamageStats(std::move(attackDamageStats)),
      _criticalRateStats(std::move(criticalRateStats)),
      _criticalDamageStats(std::move(criticalDamageStats)),
      _id(std::move(id)) {}

DamageInfo DirectDamageCalculator::Calculate() {
    const float amount = _attackDamageStats->Value();
    // With a rate of 0.25, a draw of 0.2 is critical and one of 0.3 is not.
    const bool isCritical = Shared<Host::Random>().Value() < _criticalRateStats->Value();
    return {_id, isCritical, isCritical ? amount * _criticalDamageStats->Value() : amount};
}

DamageInfo MultiplierDamageCalculator::Calculate() {
    DamageInfo damage = _calculator->Calculate();
    // Nested multipliers compound: 2 around 3 turns 10 into 60.
    damage.amount *= _multiplier;
    return damage;
}

DamageInfo DurationDamageCalculator::Calculate() {
    DamageInfo damage = _calculator->Calculate();
    // Not added up: when durations are nested, the outermost wins.
    damage.duration = _duration;
    return damage;
}

std::shared_ptr<IDamageCalculator> WithMultiplier(std::shared_ptr<IDamageCalculator> calculator, float multiplier) {
    return std::make_shared<MultiplierDamageCalculator>(std::move(calculator), multiplier);
}

std::shared_ptr<IDamageCalculator> WithDuration(std::shared_ptr<IDamageCalculator> calculator, float duration) {
    return std::make_shared<DurationDamageCalculator>(std::move(calculator), duration);
}

} // namespace Vantrel
