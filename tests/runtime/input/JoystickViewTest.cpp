/*
 * Checks how touches on a joystick become a direction, how its base and knob move on screen, and
 * how its node nesting is validated. Touches are given in radii of the base from the screen
 * centre, while anchored positions are read in layout units, so one radius is 100 in the first and
 * 150 in the second. The joystick keeps its settings and pressed state between touches, so a test
 * has to lift the finger before the next case.
 */
#include "runtime/input/JoystickView.h"

#include "support/Harness.h"

#include <gmock/gmock.h>

namespace Vantrel {
namespace {

using Host::Place;
using Phase = Host::PointerEvent::Phase;

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    // Compares by distance with a tolerance, because scaling and normalising leave rounding
    // errors; the casts let whole numbers be passed.
    return (arg - Vector2{static_cast<float>(x), static_cast<float>(y)}).Length() < 1e-3f;
}

/// A base with a radius of 150 layout units, which is 100 pixels, in the middle of the screen.
struct JoystickViewTest : testing::Test {
    void Touch(Phase phase, Vector2 radii) {
        app.Touch(phase, Vector2{640, 360} + radii * 100);
        app.RunFrames();
    }

    Testing::Harness app;
    // Declaration order matters from here on: each part is built from the ones above it.
    Node& node = AddRect(Host::Canvas::AddTo(app.Scene().AddChild()).GetNode(), "Joystick");
    Host::UiRect& background = AddRect(node, "Base", Place::At({}, {300, 300})).Get<Host::UiRect>();
    Host::UiRect& knob = AddRect(background.GetNode(), "Knob", Place::At({}, {90, 90})).Get<Host::UiRect>();
    JoystickView& joystick = node.Add<JoystickView>(background, knob, JoystickView::Settings{});
};

TEST_F(JoystickViewTest, ATouchBecomesADirection) {
    // Past the rim the length is cut to 1, so (1.5, 2) of length 2.5 becomes (0.6, 0.8). Snapping
    // with both axes drops the weaker side of (0.3, 0.9), yet with the horizontal axis alone the
    // same 0.3 snaps to 1.
    const std::vector<std::tuple<JoystickAxis, bool, Vector2, Vector2>> cases{
        {JoystickAxis::Both, false, {0.3f, -0.4f}, {0.3f, -0.4f}},
        {JoystickAxis::Both, false, {1.5f, 2}, {0.6f, 0.8f}},
        {JoystickAxis::Both, false, {0.1f, 0.1f}, {0, 0}},
        {JoystickAxis::Both, true, {0.3f, 0.9f}, {0, 1}},
        {JoystickAxis::Both, true, {-0.9f, 0.3f}, {-1, 0}},
        {JoystickAxis::Both, true, {0.5f, -0.5f}, {1, -1}},
        {JoystickAxis::Horizontal, true, {0.3f, 0.9f}, {1, 0}},
        {JoystickAxis::Vertical, false, {0.9f, 0.3f}, {0, 0.3f}},
    };
    // The sign is ignored: a touch at (0.1, 0.1), about 0.14 from the centre, falls inside a zone
    // of 0.2.
    joystick.SetDeadZone(-0.2f);
    for (const auto& [axis, isSnapped, touch, direction] : cases) {
        joystick.SetAxis(axis);
        joystick.SetSnapX(isSnapped);
        joystick.SetSnapY(isSnapped);
        Touch(Phase::Down, touch);
        EXPECT_THAT(joystick.Direction(), IsAt(direction.x, direction.y));
        Touch(Phase::Up, touch);
    }
}

TEST_F(JoystickViewTest, ADynamicBaseJumpsToTheFingerTrailsItAndReturns) {
    joystick.SetType(JoystickType::Dynamic);
    joystick.SetHandleRange(0.5f);
    JoystickDirectionInteraction interaction(joystick);

    Touch(Phase::Down, {1, 1});
    EXPECT_THAT(background.AnchoredPosition(), IsAt(150, 150));
    Touch(Phase::Move, {3, 1});
    interaction.ProcessUpdate(0);
    // The finger is now two radii from the base at 1, so the base trails by the excess of one
    // radius, from 150 to 300. The knob stays at half a radius, 75, while the direction still has
    // full length.
    EXPECT_THAT(background.AnchoredPosition(), IsAt(300, 150));
    EXPECT_THAT(knob.AnchoredPosition(), IsAt(75, 0));
    EXPECT_THAT(interaction.Value(), IsAt(1, 0));

    Touch(Phase::Up, {3, 1});
    interaction.ProcessUpdate(0);
    EXPECT_THAT(background.AnchoredPosition(), IsAt(0, 0));
    EXPECT_THAT(interaction.Value(), IsAt(0, 0));
}

TEST_F(JoystickViewTest, ALayoutIsCheckedForItsNesting) {
    EXPECT_EQ(joystick.ValidateBackground(&background), std::nullopt);
    EXPECT_EQ(joystick.ValidateBackground(&knob), "Background must be children of this");
    // Moves the knob beside the base, so now the handle's parent is what fails, whichever of the
    // two is validated.
    knob.GetNode().SetParent(node);
    EXPECT_EQ(joystick.ValidateBackground(&background), "Handle must be children of background");
    EXPECT_EQ(joystick.ValidateHandle(&knob), "Handle must be children of background");
}

} // namespace
} // namespace Vantrel
