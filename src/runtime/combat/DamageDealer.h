/*
 * Turns a hit into calls on a receiver: a plain dealer hands over its calculator, and a composite
 * passes the receiver to its items, which may be composites too.
 */
#pragma once

#include "runtime/combat/DamageReceiver.h"

namespace Vantrel {

/// What a hit does to whoever it lands on.
class IDamageDealer {
public:
    virtual ~IDamageDealer() = default;

    virtual void Handle(IDamageReceiver& receiver) = 0;
};

class DamageDealer final : public IDamageDealer {
public:
    explicit DamageDealer(std::shared_ptr<IDamageCalculator> calculator) : _calculator(std::move(calculator)) {}

    // The calculator is passed on unrolled, so the receiver decides when to roll.
    void Handle(IDamageReceiver& receiver) override { receiver.TakeDamage(*_calculator); }

private:
    std::shared_ptr<IDamageCalculator> _calculator;
};

/// Several dealers, one after the other.
class MultiDamageDealer final : public IDamageDealer {
public:
    explicit MultiDamageDealer(std::vector<std::shared_ptr<IDamageDealer>> items) : _items(std::move(items)) {}

    void Handle(IDamageReceiver& receiver) override {
        // An empty list does nothing, and an exception from one item skips the rest.
        for (const auto& item : _items) {
            item->Handle(receiver);
        }
    }

private:
    std::vector<std::shared_ptr<IDamageDealer>> _items;
};

} // namespace Vantrel
