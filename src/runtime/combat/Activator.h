#pragma once

#include "runtime/combat/IStatsManager.h"
#include "runtime/schedule/ScheduleManager.h"

namespace Vantrel {

/// An activator notices when a listener that is an `Object` has gone. Any other listener must stay until the
/// activator's `End`.
class IActivatorListener {
public:
    virtual ~IActivatorListener() = default;

    /// Completes when the activation's work is done.
    virtual Task<> OnActivate() = 0;
};

/// Decides when an ability fires.
class IActivator {
public:
    virtual ~IActivator() = default;

    virtual void Begin(IActivatorListener& listener) = 0;
    virtual void End() = 0;
    virtual void ProcessUpdate(float delta) = 0;
};

/// Fires once for each `Begin`.
class SingleActivator final : public IActivator {
public:
    void Begin(IActivatorListener& listener) override { listener.OnActivate().Detach(); }
    void End() override {}
    void ProcessUpdate(float) override {}
};

/// Fires on `Begin`, and again whenever an activation has completed and the cooldown has passed. The cooldown's
/// clock runs at the pace of a stat, and goes on after `End`. An activation that fails is the last one.
class CooldownActivator final : public IActivator, public Host::Object {
public:
    CooldownActivator(std::shared_ptr<const IStatsItem> speedStats, float cooldown)
        : _speedStats(std::move(speedStats)), _cooldown(cooldown) {}

    /// While active, only replaces the listener.
    void Begin(IActivatorListener& listener) override;
    void End() override;
    void ProcessUpdate(float delta) override;

private:
    Task<> Activate();
    /// Null once it has gone.
    IActivatorListener* Listener() const;

    std::shared_ptr<const IStatsItem> _speedStats;
    float _cooldown;
    ScheduleManager _scheduleManager;
    IActivatorListener* _listener = nullptr;
    /// Null for a listener that is not an `Object`.
    std::shared_ptr<const bool> _isListenerAlive;
    bool _isActive = false;
    bool _canFire = true;
};

} // namespace Vantrel
