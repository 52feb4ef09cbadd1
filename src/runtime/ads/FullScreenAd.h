#pragma once

#include "runtime/ads/Ad.h"
#include "runtime/log/ILogManager.h"
#include "runtime/services/ServiceLocator.h"

namespace Vantrel {

/// Loads and shows one ad unit of a network. At most one load and one show are pending at a time.
class IFullScreenAdBridge : public Host::Object {
public:
    /// Once, after the network has started.
    virtual void Initialize() = 0;
    virtual bool IsLoaded() const = 0;
    virtual Task<AdLoadResult> Load() = 0;
    /// Completes when the ad has been closed or has failed.
    virtual Task<AdOutcome> Show() = 0;
};

/// Turns its bridge's answers into events, outcomes and log lines.
class BaseFullScreenAd final : public ObserverManager<AdObserver, IFullScreenAd> {
public:
    BaseFullScreenAd(const IServiceLocator& serviceLocator, std::unique_ptr<IFullScreenAdBridge> bridge)
        : _logManager(serviceLocator.Resolve<ILogManager>()), _bridge(std::move(bridge)) {}

    bool IsLoaded() const override { return _bridge->IsLoaded(); }
    void Initialize() override;
    Task<bool> Load() override;
    Task<AdOutcome> Show() override;

private:
    Task<AdOutcome> ShowInternal();

    std::shared_ptr<ILogManager> _logManager;
    std::unique_ptr<IFullScreenAdBridge> _bridge;
    bool _isInitialized = false;
};

/// Answers every show with the same outcome.
class NullFullScreenAd final : public NullAd<IFullScreenAd> {
public:
    explicit NullFullScreenAd(AdOutcome outcome) : _outcome(std::move(outcome)) {}

    Task<AdOutcome> Show() override { return Host::CompletedTask(_outcome); }

private:
    AdOutcome _outcome;
};

} // namespace Vantrel
