/*
 * Sends simulated touches, taps and keys to controls on a canvas and checks which of them react.
 * The handlers append to one shared string, so a single comparison at the end covers both the
 * reactions and their order. Frames have to run between input and check, because the controls
 * answer during a frame.
 */
#include "host/device/Device.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/ScrollView.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace Host {
namespace {

using Phase = PointerEvent::Phase;

struct PointerRouterTest : testing::Test {
    // The x offset counts from the anchor, so a negative value places a pad inwards from a
    // right-hand anchor.
    void AddPad(const std::string& name, Vector2 anchor, float x) {
        auto& pad = AddRect(canvas, name, Place::At(anchor, {x, 100}, {200, 200})).Add<EventTrigger>();
        pad.Entered.Connect(pad, [this, name] { events += "+" + name; });
        pad.Exited.Connect(pad, [this, name] { events += "-" + name; });
    }

    void AddButton(Node& parent) {
        auto& button = AddRect(parent, "Button", Place::At({}, {300, 300})).Add<Button>();
        button.Clicked.Connect(button, [this] { events += "click"; });
    }

    Testing::Harness harness;
    Node& canvas = Canvas::AddTo(harness.Scene().AddChild()).GetNode();
    std::string events;
};

TEST_F(PointerRouterTest, TwoFingersWorkTwoControlsAtAnyScreenShape) {
    Shared<Device>().isMultiTouchEnabled = true;
    AddPad("left", Anchor::BottomLeft, 100);
    AddPad("right", Anchor::BottomLeft, 300);
    AddPad("fire", Anchor::BottomRight, -100);
    harness.Resize(2520, 1080);
    harness.Touch(Phase::Down, {100, 100}, 1);
    // At a width of 2520 the fire pad, 100 in from the right edge, is hit at x 2420.
    harness.Touch(Phase::Down, {2420, 100}, 2);
    harness.RunFrames();
    harness.Touch(Phase::Move, {300, 100}, 1);
    harness.RunFrames();
    // Finger 1 has moved from left to right by now, so releasing everything exits right and then
    // fire without any Up event.
    Shared<Input>().ReleaseAll();
    harness.RunFrames();
    EXPECT_EQ(events, "+left+fire-left+right-right-fire");
}

TEST_F(PointerRouterTest, ADragScrollsWithoutPressingAndAnOverlayTakesEveryPress) {
    Node& view = AddRect(canvas, "View");
    auto& content = AddRect(view, "Content", Place::At({}, {4000, 1080})).Get<UiRect>();
    view.Add<ScrollView>(content, ScrollView::Axis::Horizontal);
    AddButton(content.GetNode());
    harness.Touch(Phase::Down, {640, 360});
    harness.Touch(Phase::Move, {600, 360});
    harness.Touch(Phase::Up, {600, 360});
    harness.RunFrames(2);
    EXPECT_LT(content.AnchoredPosition().x, -50);
    // The same touch that scrolled the content must not also count as a click.
    EXPECT_EQ(events, "");

    harness.RunSeconds(2);
    harness.Tap("Button");
    AddRect(canvas, "Overlay").Add<PointerTarget>();
    harness.Tap("Button");
    // The first tap adds the one click; the second comes after the overlay was laid over the
    // canvas and adds nothing.
    EXPECT_EQ(events, "click");
}

TEST_F(PointerRouterTest, AKeyTappedWithinAFrameIsHeldForThatFrame) {
    harness.SetKey(Key::Space, true);
    harness.SetKey(Key::Space, false);
    // Press and release both arrive before a frame has run, yet the key reads as held until that
    // frame is over.
    EXPECT_TRUE(Shared<Input>().IsHeld(Key::Space));
    harness.RunFrames();
    EXPECT_FALSE(Shared<Input>().IsHeld(Key::Space));
}

} // namespace
} // namespace Host
