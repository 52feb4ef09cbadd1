/*
 * Adapts the network's views to the banner interface. The base class holds the unit and the load
 * state and handles visibility and placement; the derived classes supply the kind of view and its
 * size in pixels, and the banner adds some setup.
 */
#pragma once

#include "host/sdk/AdSdk.h"
#include "runtime/ads/BannerAd.h"

namespace Vantrel {

/// One of the network's views.
class AppLovinViewAdBridge : public IBannerAdBridge {
public:
    ~AppLovinViewAdBridge() override;

    // An override has to call this one, which connects the events and creates the view.
    void Initialize(LoadCallback loadCallback) override;
    // Stays true after the first successful load, even if a later one fails.
    bool IsLoaded() const final { return _isLoaded; }
    Vector2 Position() const final { return _position; }
    void SetVisible(bool isVisible) final { _sdk->SetViewVisible(_unit, isVisible); }
    void SetPosition(AdPosition position) final;
    void SetPosition(Vector2 position) final { _sdk->PlaceView(_unit, position); }

protected:
    explicit AppLovinViewAdBridge(Host::AdUnit unit) : _unit(std::move(unit)) {}

    Host::AdSdk& Sdk() const { return *_sdk; }
    const Host::AdUnit& Unit() const { return _unit; }

private:
    // A handle, not a reference, so that the destructor can tell whether the network still exists.
    Handle<Host::AdSdk> _sdk = &Shared<Host::AdSdk>();
    Host::AdUnit _unit;
    Vector2 _position;
    bool _isLoaded = false;
};

class AppLovinBannerAdBridge final : public AppLovinViewAdBridge {
public:
    /// An adaptive banner spans the screen.
    AppLovinBannerAdBridge(std::string id, bool isAdaptive)
        : AppLovinViewAdBridge({Host::AdKind::Banner, std::move(id)}), _isAdaptive(isAdaptive) {}

    void Initialize(LoadCallback loadCallback) override;
    /// Worked out afresh each time, since a window can change its size.
    Vector2 Size() const override;

private:
    // Fixed at construction; both Initialize and Size depend on it.
    bool _isAdaptive;
};

class AppLovinRectAdBridge final : public AppLovinViewAdBridge {
public:
    explicit AppLovinRectAdBridge(std::string id) : AppLovinViewAdBridge({Host::AdKind::Rectangle, std::move(id)}) {}

    Vector2 Size() const override { return Host::AdSdk::RectangleSize * Sdk().Density(); }
};

} // namespace Vantrel
