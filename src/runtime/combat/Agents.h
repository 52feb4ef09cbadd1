#pragma once

#include "runtime/combat/DamageReceiver.h"

namespace Vantrel {

/// A fighter's weapon, as its abilities see it. The game that uses the kit implements it.
class IAttackAgent {
public:
    virtual ~IAttackAgent() = default;

    virtual void AimTarget(Vector2 position) = 0;
    virtual void LostTarget() = 0;
    virtual void Activate(std::string_view id, IDamageReceiver& target, IStatsManager& statsManager) = 0;
};

/// A fighter's looks, as its abilities see them.
class IAnimationAgent {
public:
    virtual ~IAnimationAgent() = default;

    /// Completes when the animation has played.
    virtual Task<> PlayAnimation(std::string id) = 0;
};

} // namespace Vantrel
