#pragma once

#include "runtime/ads/Ad.h"

#include <optional>

namespace Vantrel {

/// One banner of a network, which goes with the bridge. Positions are those of its top left corner, in
/// pixels from the screen's top left corner.
class IBannerAdBridge : public Host::Object {
public:
    using LoadCallback = std::function<void(const AdLoadResult&)>;

    /// Creates the banner, hidden. The callback hears of every load, and each refresh is one.
    virtual void Initialize(LoadCallback loadCallback) = 0;
    /// At least once.
    virtual bool IsLoaded() const = 0;
    /// As of the last load.
    virtual Vector2 Position() const = 0;
    virtual Vector2 Size() const = 0;
    virtual void SetVisible(bool isVisible) = 0;
    virtual void SetPosition(AdPosition position) = 0;
    virtual void SetPosition(Vector2 position) = 0;
};

/// Keeps what is wanted of a banner, and applies it as soon as the bridge can take it.
class BaseBannerAd final : public ObserverManager<AdObserver, IBannerAd> {
public:
    explicit BaseBannerAd(std::unique_ptr<IBannerAdBridge> bridge) : _bridge(std::move(bridge)) {}

    bool IsLoaded() const override { return _bridge->IsLoaded(); }
    void Initialize() override;
    /// The network loads and refreshes banners by itself.
    Task<bool> Load() override { return Host::CompletedTask(_isInitialized); }

    bool IsVisible() const override { return _isVisible; }
    void SetVisible(bool isVisible) override;
    AdPosition RelativePosition() const override { return _relativePosition; }
    void SetRelativePosition(AdPosition position) override;
    Vector2 Position() const override;
    void SetPosition(Vector2 position) override;
    Vector2 Anchor() const override { return _anchor; }
    void SetAnchor(Vector2 anchor) override;
    Vector2 Size() const override { return _bridge->Size(); }

private:
    void UpdateVisibility();
    void UpdatePosition();
    /// From the top left corner to the anchor, with y up.
    Vector2 AnchorOffset() const { return (_anchor - Vector2{0, 1}) * Size(); }

    std::unique_ptr<IBannerAdBridge> _bridge;
    AdPosition _relativePosition = AdPosition::Bottom;
    /// Empty while the relative position is in force.
    std::optional<Vector2> _position;
    Vector2 _anchor;
    bool _isInitialized = false;
    bool _isVisible = false;
};

/// Remembers what it is told, and shows nothing.
class NullBannerAd final : public NullAd<IBannerAd> {
public:
    bool IsVisible() const override { return _isVisible; }
    void SetVisible(bool isVisible) override { _isVisible = isVisible; }
    AdPosition RelativePosition() const override { return _relativePosition; }
    void SetRelativePosition(AdPosition position) override { _relativePosition = position; }
    Vector2 Position() const override { return _position; }
    void SetPosition(Vector2 position) override { _position = position; }
    Vector2 Anchor() const override { return _anchor; }
    void SetAnchor(Vector2 anchor) override { _anchor = anchor; }
    Vector2 Size() const override { return {}; }

private:
    AdPosition _relativePosition = AdPosition::Top;
    Vector2 _position;
    Vector2 _anchor;
    bool _isVisible = false;
};

} // namespace Vantrel
