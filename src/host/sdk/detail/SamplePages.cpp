/*
 * Builds the sample network's full-screen page and its banner, each on an overlay canvas of its
 * own. `Open` puts the nodes together first and adds the `SamplePage` component last, since it
 * needs the status label. From then on `OnFrame` runs the countdown and watches for Escape, while
 * the button goes to the same `Close`. Game time is held while the page is active, so the
 * countdown runs on real time.
 */
#include "host/sdk/detail/SamplePages.h"

#include "host/core/Clock.h"
#include "host/input/Input.h"
#include "host/scene/SceneTree.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"

#include <fmt/core.h>

namespace Host::Detail {
namespace {

constexpr int BannerOrder = 1000;
// One more than the banner's, so that a page lies over a banner that is showing.
constexpr int PageOrder = 1001;

constexpr Color Night = Color::Hex(0x161b26);
constexpr Color Slate = Color::Hex(0x283246);
constexpr Color Mist = Color::Hex(0xb4c0d6);
constexpr Color Amber = Color::Hex(0xffc94a);

Node& AddOverlay(std::string name, int order) {
    Node& node = Shared<SceneTree>().Persistent().AddChild(std::move(name));
    Canvas::AddTo(node, order);
    return node;
}

void AddBadge(Node& parent) {
    // The offset is half the badge's 60 by 36, which puts it just inside the parent's corner.
    Node& badge = AddFill(parent, Amber, Place::At(Anchor::TopLeft, {30, -18}, {60, 36})).GetNode();
    AddLabel(badge, "AD", {.size = 26, .color = Night});
}

} // namespace

SamplePage& SamplePage::Open(std::string title, std::string text, std::optional<float> countdown) {
    Node& node = AddOverlay("SampleAd", PageOrder);
    node.Add<PointerTarget>();
    AddFill(node, Night);
    Node& card = AddFill(node, Slate, Place::At({}, {1280, 760})).GetNode();
    AddBadge(card);
    AddLabel(card, std::move(title), {.size = 96}, Place::At({0, 260}, {1100, 130}));
    AddLabel(card, std::move(text), {.size = 44, .color = Mist}, Place::At({0, 30}, {1100, 310}));
    // Starts empty and is written by `OnFrame`; without a countdown it stays empty.
    Label& status = AddLabel(card, {}, {.size = 52, .color = Amber}, Place::At({0, -170}, {1100, 70}));
    Node& close = AddFill(card, Mist, Place::At({0, -285}, {380, 100})).GetNode();
    close.SetName("CloseAd");
    AddLabel(close, "Close (Esc)", {.size = 48, .color = Night});

    auto& page = node.Add<SamplePage>(status, countdown);
    close.Add<Button>().Clicked.Connect(page, [&page] { page.Close(); });
    return page;
}

void SamplePage::OnActivated() {
    Shared<Clock>().Hold();
}

void SamplePage::OnDeactivated() {
    Shared<Clock>().Release();
}

void SamplePage::OnFrame(float) {
    // A single frame takes off at most `MaxDelta`, so a long stall can't use up the wait. The rest
    // is rounded up: 2.4 seconds left reads as 3.
    if (_countdown) {
        *_countdown -= std::min(Shared<Clock>().RealDelta(), Clock::MaxDelta);
        if (*_countdown > 0) {
            _status.SetText(fmt::format("Reward in {}", std::ceil(*_countdown)));
        } else {
            // Cleared before the signal, so `Watched` is emitted once and later frames skip this
            // block.
            _countdown.reset();
            _status.SetText("Reward earned");
            Watched.Emit();
        }
    }
    if (Shared<Input>().WasPressed(Key::Escape)) {
        Close();
    }
}

void SamplePage::Close() {
    if (IsRunning()) {
        GetNode().SetActive(false);
        GetNode().Destroy();
        // The signal belongs to this component, so this relies on `Destroy` leaving it alive until
        // the call returns.
        Closed.Emit();
    }
}

UiRect& AddSampleBanner() {
    // Has neither offset nor size yet; the caller lays it out through the returned rectangle.
    Node& banner = AddFill(AddOverlay("SampleBannerCanvas", BannerOrder), Slate, Place::At({}, {})).GetNode();
    banner.SetName("SampleBanner");
    banner.Add<PointerTarget>();
    AddBadge(banner);
    AddLabel(banner, "Sample ad", {.size = 44, .color = Mist}, Place::Fill({70, 10}));
    return banner.Get<UiRect>();
}

} // namespace Host::Detail
