#pragma once

#include "host/sdk/AdSdk.h"

#include <map>
#include <optional>

namespace Host {

class UiRect;

/// An ad network that shows plain samples and opens no connection. It starts as "ads/behaviour" and
/// "ads/delay" in the settings say, and keeps one unit of each kind.
class SampleAdSdk final : public AdSdk {
public:
    /// In the settings: "fill", "no-fill", "fail-to-show" and "silent", which never answers.
    enum class Behaviour { Fill, NoFill, FailToShow, Silent };

    /// Of real time that a rewarded ad must be watched.
    static constexpr float RewardSeconds = 3;

    /// The run's network; raises if that is another one.
    static SampleAdSdk& Instance();

    SampleAdSdk();

    void SetBehaviour(Behaviour behaviour) { _behaviour = behaviour; }
    /// Seconds of real time before a start or a load is answered.
    void SetDelay(float seconds) { _delay = seconds; }

    void SetKey(const std::string& key) override { _hasKey = !key.empty(); }
    Task<bool> Start() override;
    void OpenInspector() override;

    float Density() const override;
    bool IsTablet() const override { return false; }
    float AdaptiveBannerHeight() const override { return PhoneBannerSize.y; }

    void CreateView(const AdUnit& unit, AdEdge edge) override;
    void SetViewOption(const AdUnit& unit, const std::string& name, const std::string& value) override;
    void SetViewWidth(const AdUnit& unit, float width) override;
    void SetViewVisible(const AdUnit& unit, bool isVisible) override;
    void PlaceView(const AdUnit& unit, AdEdge edge) override;
    void PlaceView(const AdUnit& unit, Vector2 topLeft) override;
    Rect ViewLayout(const AdUnit& unit) const override;
    void DestroyView(const AdUnit& unit) override;

    bool IsReady(const AdUnit& unit) const override { return _tallies.at(Index(unit.kind)).isReady; }
    void Load(const AdUnit& unit) override { Answer(unit).Detach(); }
    void Show(const AdUnit& unit) override { Play(unit).Detach(); }
    /// Samples are not auctioned.
    void SetLoadParameter(const AdUnit&, const std::string&, const std::any&) override {}

private:
    struct Tally {
        int requests = 0;
        int impressions = 0;
        bool isReady = false;
    };

    struct View {
        Handle<UiRect> rect;
        Vector2 size;
        AdEdge edge = AdEdge::Bottom;
        /// In pixels; holds over the edge.
        std::optional<Vector2> topLeft;
        bool isAdaptive = false;
        bool isVisible = false;
        bool isPaid = false;
    };

    static std::size_t Index(AdKind kind) { return static_cast<std::size_t>(kind); }

    Task<> Answer(AdUnit unit);
    Task<> Play(AdUnit unit);
    void Pay(const AdUnit& unit);
    void Arrange(const AdUnit& unit);

    Behaviour _behaviour;
    float _delay;
    std::array<Tally, static_cast<std::size_t>(AdKind::Count)> _tallies;
    std::map<AdKind, View> _views;
    bool _hasKey = false;
};

} // namespace Host
