#pragma once

#include "runtime/combat/DamageCalculator.h"
#include "runtime/observers/MultiObserverManager.h"

namespace Vantrel {

struct DamageReceiverObserver {
    std::function<void(float amount, bool isCritical)> OnDamageTaken;
};

class IDamageReceiver : public IObserverManager<DamageReceiverObserver> {
public:
    virtual Vector2 Position() const = 0;
    /// True when the damage took effect.
    virtual bool TakeDamage(IDamageCalculator& calculator) = 0;
};

class NullDamageReceiver final : public ObserverManager<DamageReceiverObserver, IDamageReceiver> {
public:
    Vector2 Position() const override { return {}; }
    bool TakeDamage(IDamageCalculator&) override { return false; }
};

/// Several receivers, seen as one. They must outlive it.
class MultiDamageReceiver final : public MultiObserverManager<DamageReceiverObserver, IDamageReceiver> {
public:
    explicit MultiDamageReceiver(std::vector<IDamageReceiver*> items)
        : MultiObserverManager({items.begin(), items.end()}), _items(std::move(items)) {}

    /// The mean of theirs; not a number if there are none.
    Vector2 Position() const override;
    /// Every receiver rolls for itself. True when any took damage.
    bool TakeDamage(IDamageCalculator& calculator) override;

private:
    std::vector<IDamageReceiver*> _items;
};

} // namespace Vantrel
