#pragma once

#include "runtime/combat/IStatsManager.h"

namespace Vantrel {

struct DamageInfo {
    /// The calculator's id.
    std::string id;
    bool isCritical = false;
    float amount = 0;
    /// Seconds; zero for a direct hit.
    float duration = 0;

    friend bool operator==(const DamageInfo&, const DamageInfo&) = default;
};

class IDamageCalculator {
public:
    virtual ~IDamageCalculator() = default;

    /// Each call is a new roll.
    virtual DamageInfo Calculate() = 0;
};

/// The attack damage, which at the critical rate (from 0 to 1) is multiplied by the critical damage.
class DirectDamageCalculator final : public IDamageCalculator {
public:
    DirectDamageCalculator(std::shared_ptr<const IStatsItem> attackDamageStats,
                           std::shared_ptr<const IStatsItem> criticalRateStats,
                           std::shared_ptr<const IStatsItem> criticalDamageStats, std::string id);

    DamageInfo Calculate() override;

private:
    std::shared_ptr<const IStatsItem> _attackDamageStats;
    std::shared_ptr<const IStatsItem> _criticalRateStats;
    std::shared_ptr<const IStatsItem> _criticalDamageStats;
    std::string _id;
};

/// Scales another calculator's amount.
class MultiplierDamageCalculator final : public IDamageCalculator {
public:
    MultiplierDamageCalculator(std::shared_ptr<IDamageCalculator> calculator, float multiplier)
        : _calculator(std::move(calculator)), _multiplier(multiplier) {}

    DamageInfo Calculate() override;

private:
    std::shared_ptr<IDamageCalculator> _calculator;
    float _multiplier;
};

/// Replaces another calculator's duration.
class DurationDamageCalculator final : public IDamageCalculator {
public:
    DurationDamageCalculator(std::shared_ptr<IDamageCalculator> calculator, float duration)
        : _calculator(std::move(calculator)), _duration(duration) {}

    DamageInfo Calculate() override;

private:
    std::shared_ptr<IDamageCalculator> _calculator;
    float _duration;
};

std::shared_ptr<IDamageCalculator> WithMultiplier(std::shared_ptr<IDamageCalculator> calculator, float multiplier);
std::shared_ptr<IDamageCalculator> WithDuration(std::shared_ptr<IDamageCalculator> calculator, float duration);

} // namespace Vantrel
