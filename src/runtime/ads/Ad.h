#pragma once

#include "runtime/analytics/AdEnums.h"
#include "runtime/core/Vocabulary.h"
#include "runtime/observers/ObserverManager.h"

#include <string>

namespace Vantrel {

/// The edge of the screen that a banner is centred on.
enum class AdPosition { Top, Bottom };

constexpr auto NoAdsMessage = "No ads";
constexpr auto CappedMessage = "Capped";

/// How a request for a full-screen ad ended.
struct AdOutcome {
    bool IsCompleted() const { return result == AdResult::Completed; }
    friend bool operator==(const AdOutcome&, const AdOutcome&) = default;

    AdResult result = AdResult::NotConfigured;
    std::string message;
};

/// The network's answer to a load.
struct AdLoadResult {
    bool isLoaded = false;
    /// Why not.
    std::string message;
};

struct AdObserver {
    std::function<void()> OnLoaded;
    std::function<void(const std::string& message)> OnFailedToLoad;
    /// Banners only.
    std::function<void(bool isVisible)> OnVisibilityChanged;
};

/// The ads of one format.
class IAd : public Host::Object, public IObserverManager<AdObserver> {
public:
    virtual bool IsLoaded() const = 0;
    /// Once, after the network has started.
    virtual void Initialize() = 0;
    virtual Task<bool> Load() = 0;
};

class IFullScreenAd : public IAd {
public:
    virtual Task<AdOutcome> Show() = 0;
};

/// Measured in screen pixels from the lower left corner.
class IBannerAd : public IAd {
public:
    /// What is wanted; it shows once it has loaded.
    virtual bool IsVisible() const = 0;
    virtual void SetVisible(bool isVisible) = 0;
    /// Of these two ways to place it, the one that was set last is in force.
    virtual AdPosition RelativePosition() const = 0;
    virtual void SetRelativePosition(AdPosition position) = 0;
    virtual Vector2 Position() const = 0;
    virtual void SetPosition(Vector2 position) = 0;
    /// The point of the banner that `Position` means, as shares of its size.
    virtual Vector2 Anchor() const = 0;
    virtual void SetAnchor(Vector2 anchor) = 0;
    virtual Vector2 Size() const = 0;
};

/// What the null ads of both kinds share: they never load.
template <std::derived_from<IAd> Interface>
class NullAd : public ObserverManager<AdObserver, Interface> {
public:
    bool IsLoaded() const final { return false; }
    void Initialize() final {}
    Task<bool> Load() final { return Host::CompletedTask(false); }
};

} // namespace Vantrel
