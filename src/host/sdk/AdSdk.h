#pragma once

#include "host/async/Task.h"
#include "host/core/Math.h"
#include "host/core/Signal.h"

#include <any>
#include <array>
#include <string>

namespace Host {

enum class AdKind { Banner, Rectangle, AppOpen, Interstitial, RewardedInterstitial, Rewarded, Count };
enum class AdEdge { Top, Bottom };

/// A slot that the network fills.
struct AdUnit {
    AdKind kind = AdKind::Banner;
    std::string id;
};

struct AdPayment {
    std::string unitId;
    std::string network;
    /// US dollars.
    double revenue = 0;
    /// How sure the amount is; empty or "undefined" when it means nothing.
    std::string precision;
};

/// What happens to the ads of one kind. The failures carry a message.
struct AdEvents {
    Signal<> Loaded;
    Signal<const std::string&> LoadFailed;
    Signal<> Displayed;
    Signal<const std::string&> DisplayFailed;
    /// May come shortly after `Hidden`.
    Signal<> RewardEarned;
    Signal<> Hidden;
    Signal<const AdPayment&> Paid;
};

/// The ad network: `Shared<AdSdk>()`. It answers later, on the main loop, or not at all. It measures in
/// points, which are `Density` pixels each, from the top left corner of the screen.
class AdSdk : public Object {
public:
    static constexpr Vector2 PhoneBannerSize{320, 50};
    static constexpr Vector2 TabletBannerSize{728, 90};
    static constexpr Vector2 RectangleSize{300, 250};
    /// The view option, "true" or "false", that makes a banner span the screen.
    static constexpr auto AdaptiveOption = "adaptive_banner";

    AdEvents& Events(AdKind kind) { return _events.at(static_cast<std::size_t>(kind)); }

    virtual void SetKey(const std::string& key) = 0;
    /// Asks for consent where that is needed, and tells whether the network is ready. May be called again.
    virtual Task<bool> Start() = 0;
    virtual void OpenInspector() = 0;

    virtual float Density() const = 0;
    virtual bool IsTablet() const = 0;
    virtual float AdaptiveBannerHeight() const = 0;

    /// A view is a banner or a rectangle. It starts hidden, and loads by itself.
    virtual void CreateView(const AdUnit& unit, AdEdge edge) = 0;
    virtual void SetViewOption(const AdUnit& unit, const std::string& name, const std::string& value) = 0;
    virtual void SetViewWidth(const AdUnit& unit, float width) = 0;
    virtual void SetViewVisible(const AdUnit& unit, bool isVisible) = 0;
    virtual void PlaceView(const AdUnit& unit, AdEdge edge) = 0;
    /// This one is in pixels.
    virtual void PlaceView(const AdUnit& unit, Vector2 topLeft) = 0;
    virtual Rect ViewLayout(const AdUnit& unit) const = 0;
    virtual void DestroyView(const AdUnit& unit) = 0;

    /// The rest are for the full-screen kinds.
    virtual bool IsReady(const AdUnit& unit) const = 0;
    virtual void Load(const AdUnit& unit) = 0;
    virtual void Show(const AdUnit& unit) = 0;
    /// Goes with the unit's next load.
    virtual void SetLoadParameter(const AdUnit& unit, const std::string& name, const std::any& value) = 0;

private:
    std::array<AdEvents, static_cast<std::size_t>(AdKind::Count)> _events;
};

} // namespace Host
