/*
 * Plays the part of an ad network inside the application, with drawn banners and pages in place of
 * real ads. Settings choose how it behaves and how long it takes to answer. Each kind has one
 * tally, and at most one view; a load makes the tally ready, and showing a full-screen ad uses
 * that up. Every change to a view ends in `Arrange`, which works out its place, its visibility and
 * its payment afresh from the stored state.
 */
#include "host/sdk/SampleAdSdk.h"

#include "host/async/Timers.h"
#include "host/core/Context.h"
#include "host/core/Errors.h"
#include "host/device/Screen.h"
#include "host/device/Settings.h"
#include "host/sdk/detail/SamplePages.h"
#include "host/ui/Canvas.h"

#include <fmt/core.h>

namespace Host {
namespace {

using Behaviour = SampleAdSdk::Behaviour;

// Canvas units for one ad point: a phone banner of 320 by 50 points is laid out as 640 by 100
// units.
constexpr float UnitsPerPoint = 2;

struct KindFacts {
    const char* name;
    double revenue;
    bool isRewarded = false;
};

// By `AdKind`.
constexpr std::array Kinds{
    KindFacts{"Banner", 0.0002},
    KindFacts{"Rectangle", 0.0005},
    KindFacts{"App open", 0.004},
    KindFacts{"Interstitial", 0.006},
    KindFacts{"Rewarded interstitial", 0.008, true},
    KindFacts{"Rewarded", 0.012, true},
};

// By `Behaviour`.
constexpr std::array<std::string_view, 4> BehaviourNames{"fill", "no-fill", "fail-to-show", "silent"};

Behaviour ReadBehaviour() {
    const std::string name = Shared<Settings>().Text("ads/behaviour");
    const auto* found = std::ranges::find(BehaviourNames, name);
    if (found == BehaviourNames.end()) {
        throw FileError("settings.json", "ads/behaviour: unknown behaviour " + name);
    }
    // The position in the list becomes the enum value, so "no-fill", at index 1, gives the
    // behaviour with value 1. The names and the enum must change together.
    return static_cast<Behaviour>(found - BehaviourNames.begin());
}

} // namespace

SampleAdSdk& SampleAdSdk::Instance() {
    // Raises `std::bad_cast` if the shared ad network is of another class.
    return dynamic_cast<SampleAdSdk&>(Shared<AdSdk>());
}

SampleAdSdk::SampleAdSdk() : _behaviour(ReadBehaviour()), _delay(Shared<Settings>().Number("ads/delay")) {}

Task<bool> SampleAdSdk::Start() {
    // While the behaviour is silent the task does not complete; the behaviour is looked at again
    // after each delay.
    do {
        co_await RealDelay(_delay);
    } while (_behaviour == Behaviour::Silent);
    co_return _hasKey;
}

void SampleAdSdk::OpenInspector() {
    std::string text;
    for (std::size_t index = 0; index < Kinds.size(); ++index) {
        const Tally& tally = _tallies[index];
        text += fmt::format("{}{}: {} requested, {} shown, {}", text.empty() ? "" : "\n", Kinds[index].name,
                            tally.requests, tally.impressions, tally.isReady ? "ready" : "not ready");
    }
    Detail::SamplePage::Open("Ad inspector", std::move(text));
}

float SampleAdSdk::Density() const {
    const Vector2 scale = Shared<Screen>().Size() / Canvas::ReferenceSize;
    // The smaller scale counts. On a screen 2 times as wide and 1.5 times as high as the
    // reference, a point is 1.5 * 2 = 3 pixels.
    return std::min(scale.x, scale.y) * UnitsPerPoint;
}

void SampleAdSdk::CreateView(const AdUnit& unit, AdEdge edge) {
    // Views are kept by kind, so a new one replaces that of another unit of the same kind.
    DestroyView(unit);
    _views[unit.kind] = {.rect = &Detail::AddSampleBanner(),
                         .size = unit.kind == AdKind::Banner ? PhoneBannerSize : RectangleSize,
                         .edge = edge};
    Arrange(unit);
    Load(unit);
}

void SampleAdSdk::SetViewOption(const AdUnit& unit, const std::string& name, const std::string& value) {
    if (name == AdaptiveOption) {
        _views.at(unit.kind).isAdaptive = value == "true";
        Arrange(unit);
    }
}

void SampleAdSdk::SetViewWidth(const AdUnit& unit, float width) {
    _views.at(unit.kind).size.x = width;
    Arrange(unit);
}

void SampleAdSdk::SetViewVisible(const AdUnit& unit, bool isVisible) {
    _views.at(unit.kind).isVisible = isVisible;
    Arrange(unit);
}

void SampleAdSdk::PlaceView(const AdUnit& unit, AdEdge edge) {
    View& view = _views.at(unit.kind);
    view.edge = edge;
    // A stored corner takes precedence over the edge in `Arrange`, so it has to be cleared for the
    // edge to count.
    view.topLeft.reset();
    Arrange(unit);
}

void SampleAdSdk::PlaceView(const AdUnit& unit, Vector2 topLeft) {
    _views.at(unit.kind).topLeft = topLeft;
    Arrange(unit);
}

Rect SampleAdSdk::ViewLayout(const AdUnit& unit) const {
    const Rect bounds = _views.at(unit.kind).rect->ScreenBounds();
    // Screen bounds run upwards from the bottom and ad layouts downwards from the top. On a screen
    // 2000 pixels high, a top edge at 100 is 1900 pixels down, or 950 points at a density of 2.
    const Vector2 topLeft{bounds.x, Shared<Screen>().Size().y - bounds.Max().y};
    return Rect::Between(topLeft / Density(), (topLeft + bounds.Size()) / Density());
}

void SampleAdSdk::DestroyView(const AdUnit& unit) {
    // `extract` gives an empty entry for a kind without a view, so destroying one that was not
    // created does nothing.
    if (const auto entry = _views.extract(unit.kind); entry && entry.mapped().rect) {
        entry.mapped().rect->GetNode().Parent()->Destroy();
    }
}

void SampleAdSdk::Arrange(const AdUnit& unit) {
    View& view = _views.at(unit.kind);
    // Gone when the application shuts down.
    if (!view.rect) {
        return;
    }
    UiRect& rect = *view.rect;
    const Vector2 anchor = view.topLeft ? Anchor::TopLeft : view.edge == AdEdge::Top ? Anchor::Top : Anchor::Bottom;
    rect.SetAnchors({view.isAdaptive ? 0 : anchor.x, anchor.y}, {view.isAdaptive ? 1 : anchor.x, anchor.y});
    rect.SetPivot(anchor);
    const float screenWidth = Shared<Screen>().Size().x / Density();
    rect.SetSize(Vector2{view.isAdaptive ? screenWidth : view.size.x, view.size.y} * UnitsPerPoint);
    // Pixels become points and then units, with y turned round because the canvas runs upwards:
    // {60, 30} at a density of 3 gives {40, -20}. Without a corner the offset is zero, and the
    // view sits at its edge.
    rect.SetAnchoredPosition(view.topLeft.value_or(Vector2{}) * Vector2{1, -1} / Density() * UnitsPerPoint);

    const bool isShown = view.isVisible && IsReady(unit);
    rect.GetNode().SetActive(isShown);
    // The flag is touched only once the view is really shown, so hiding and showing it again
    // brings no second payment.
    if (isShown && !std::exchange(view.isPaid, true)) {
        Pay(unit);
    }
}

// Takes the unit by value, since the caller's may be gone when the delay ends.
Task<> SampleAdSdk::Answer(AdUnit unit) {
    Tally& tally = _tallies.at(Index(unit.kind));
    ++tally.requests;
    co_await RealDelay(_delay);
    if (_behaviour == Behaviour::NoFill) {
        Events(unit.kind).LoadFailed.Emit("No fill");
    } else if (_behaviour != Behaviour::Silent) {
        // Set before `Arrange` and `Loaded`, so that both find the ad ready. The view is looked up
        // again because it may have been destroyed during the delay, and full-screen kinds have
        // none.
        tally.isReady = true;
        if (_views.contains(unit.kind)) {
            Arrange(unit);
        }
        Events(unit.kind).Loaded.Emit();
    }
}

Task<> SampleAdSdk::Play(AdUnit unit) {
    // The ad is used up before the wait, so a second `Play` of that kind starting meanwhile ends
    // in `DisplayFailed`. It is used up even when showing fails or the network is silent.
    const bool wasReady = std::exchange(_tallies.at(Index(unit.kind)).isReady, false);
    co_await NextFrame();
    AdEvents& events = Events(unit.kind);
    if (_behaviour == Behaviour::Silent) {
        co_return;
    }
    if (!wasReady || _behaviour == Behaviour::FailToShow) {
        events.DisplayFailed.Emit("The ad could not be shown");
        co_return;
    }
    const bool isRewarded = Kinds.at(Index(unit.kind)).isRewarded;
    auto& page = Detail::SamplePage::Open("Sample ad", "This is where an ad would play.",
                                          isRewarded ? std::optional(RewardSeconds) : std::nullopt);
    // The captured reference points into the array that the base class holds, so it stays good
    // after this coroutine has ended. Both signals are connected before `Displayed` is raised,
    // whose listeners may run any code.
    page.Watched.Connect(*this, [&events] { events.RewardEarned.Emit(); });
    page.Closed.Connect(*this, [&events] { events.Hidden.Emit(); });
    events.Displayed.Emit();
    Pay(unit);
}

void SampleAdSdk::Pay(const AdUnit& unit) {
    ++_tallies.at(Index(unit.kind)).impressions;
    Events(unit.kind).Paid.Emit({unit.id, "Sample", Kinds.at(Index(unit.kind)).revenue, "exact"});
}

} // namespace Host
