#pragma once

#include "host/async/Timers.h"
#include "runtime/ads/Ad.h"

#include <optional>

namespace Vantrel {

/// Starts to load the ad it wraps as soon as that is initialized, and tries until it succeeds: after 2
/// seconds of game time, then 4, and so on up to 64.
template <std::derived_from<IAd> Interface>
class BasicAutoLoadAd : public Interface {
public:
    explicit BasicAutoLoadAd(std::unique_ptr<Interface> ad) : _ad(std::move(ad)) {}

    bool IsLoaded() const final { return _ad->IsLoaded(); }

    void Initialize() final {
        _ad->Initialize();
        Load().Detach();
    }

    /// Joins the run that is in flight, if there is one.
    Task<bool> Load() final {
        if (!_loadTask || _loadTask->IsDone()) {
            _loadTask = LoadUntilLoaded();
        }
        co_return co_await *_loadTask;
    }

    ObserverHandle AddSharedObserver(std::shared_ptr<const AdObserver> observer) final {
        return _ad->AddSharedObserver(std::move(observer));
    }

protected:
    Interface& Wrapped() const { return *_ad; }

private:
    static constexpr float LongestWait = 64;

    void VisitObservers(FunctionRef<void(const AdObserver&)> visit) final { _ad->DispatchEvent(visit); }

    Task<bool> LoadUntilLoaded() {
        float wait = 1;
        while (!co_await _ad->Load()) {
            wait = std::min(wait * 2, LongestWait);
            co_await Host::Delay(wait);
        }
        co_return true;
    }

    std::unique_ptr<Interface> _ad;
    std::optional<Task<bool>> _loadTask;
};

using AutoLoadAd = BasicAutoLoadAd<IAd>;

/// Loads again after every show, however that ends.
class AutoLoadFullScreenAd final : public BasicAutoLoadAd<IFullScreenAd> {
public:
    using BasicAutoLoadAd::BasicAutoLoadAd;

    Task<AdOutcome> Show() override {
        // Not a `ScopeExit`, which would also start a load as the application shuts down.
        AdOutcome outcome;
        try {
            outcome = co_await Wrapped().Show();
        } catch (...) {
            Load().Detach();
            throw;
        }
        Load().Detach();
        co_return outcome;
    }
};

class AutoLoadBannerAd final : public BasicAutoLoadAd<IBannerAd> {
public:
    using BasicAutoLoadAd::BasicAutoLoadAd;

    bool IsVisible() const override { return Wrapped().IsVisible(); }
    void SetVisible(bool isVisible) override { Wrapped().SetVisible(isVisible); }
    AdPosition RelativePosition() const override { return Wrapped().RelativePosition(); }
    void SetRelativePosition(AdPosition position) override { Wrapped().SetRelativePosition(position); }
    Vector2 Position() const override { return Wrapped().Position(); }
    void SetPosition(Vector2 position) override { Wrapped().SetPosition(position); }
    Vector2 Anchor() const override { return Wrapped().Anchor(); }
    void SetAnchor(Vector2 anchor) override { Wrapped().SetAnchor(anchor); }
    Vector2 Size() const override { return Wrapped().Size(); }
};

/// Wraps an ad in the automatic loader of its kind.
template <std::derived_from<IAd> Ad>
auto AutoLoad(std::unique_ptr<Ad> ad) {
    if constexpr (std::derived_from<Ad, IFullScreenAd>) {
        return std::make_unique<AutoLoadFullScreenAd>(std::move(ad));
    } else if constexpr (std::derived_from<Ad, IBannerAd>) {
        return std::make_unique<AutoLoadBannerAd>(std::move(ad));
    } else {
        return std::make_unique<AutoLoadAd>(std::move(ad));
    }
}

} // namespace Vantrel
