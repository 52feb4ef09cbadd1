/*
 * Checks the components that fit content to the screen: safe-area anchors, the camera's viewport
 * and the halving of particle colours. Each test adds a component to one shared node, changes the
 * screen or window where that matters, and compares the resulting numbers. The node stands at (2,
 * 3, -10), which is where the expected viewport corners come from.
 */
#include "host/render/Camera.h"
#include "host/render/ParticleSystem.h"
#include "host/ui/Canvas.h"
#include "runtime/screen/ParticleAlphaBlend.h"
#include "runtime/screen/SafeAreaLayer.h"
#include "runtime/screen/ViewportHandler.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace Vantrel {
namespace {

struct ScreenHelpersTest : testing::Test {
    Testing::Harness app;
    Node& node = app.Scene().AddChild("Thing", {2, 3, -10});
};

TEST_F(ScreenHelpersTest, TheSafeAreaSetsTheAnchorsAnewWhenTheScreenChanges) {
    Host::Canvas::AddTo(node);
    // With the 800 by 400 screen below, x runs from 100/800 = 0.125 to 1 - 200/800 = 0.75, and y
    // from 100/400 = 0.25 to 1. Mirroring applies the larger x inset, 200, to both sides, giving
    // 0.25 to 0.75. An axis that does not conform spans 0 to 1.
    const std::vector<std::pair<SafeAreaLayer::Settings, Rect>> cases{
        {{}, Rect::Between({0.125f, 0.25f}, {0.75f, 1})},
        {{.mirrorEnabled = true}, Rect::Between({0.25f, 0.25f}, {0.75f, 1})},
        {{.conformX = false}, Rect::Between({0, 0.25f}, {1, 1})},
        {{.conformY = false}, Rect::Between({0.125f, 0}, {0.75f, 1})},
    };
    for (const auto& [settings, anchors] : cases) {
        // Puts the default screen back before each panel is added, so the expected anchors can
        // only come from the change that follows.
        Shared<Host::Screen>() = {};
        const auto& panel = AddRect(node, "Panel").Add<SafeAreaLayer>(settings).GetNode().Get<Host::UiRect>();
        Shared<Host::Screen>() = {.width = 800, .height = 400, .insetMin = {100, 100}, .insetMax = {200, 0}};
        app.RunFrames();
        EXPECT_EQ(Rect::Between(panel.AnchorMin(), panel.AnchorMax()), anchors);
    }
}

TEST_F(ScreenHelpersTest, TheSafeAreaFollowsTheNotchThroughHalfATurn) {
    Shared<Host::Screen>() = {.width = 800, .height = 400, .insetMin = {100, 0}};
    Host::Canvas::AddTo(node);
    const auto& panel = AddRect(node, "Panel").Add<SafeAreaLayer>().GetNode().Get<Host::UiRect>();
    // The size stays the same and only the inset and the orientation change. The right edge
    // becomes 1 - 100/800 = 0.875.
    Shared<Host::Screen>() = {
        .width = 800, .height = 400, .insetMax = {100, 0}, .orientation = Host::Orientation::LandscapeFlipped};
    app.RunFrames();
    EXPECT_EQ(Rect::Between(panel.AnchorMin(), panel.AnchorMax()), Rect::Between({0, 0}, {0.875f, 1}));
}

TEST_F(ScreenHelpersTest, ASafeAreaLayerWithoutARectangleRemovesItsNode) {
    node.Add<SafeAreaLayer>();
    app.RunFrames();
    // Taking the line also keeps the harness from failing the test over an expected error.
    EXPECT_EQ(app.TakeErrors("Cannot apply safe area - no RectTransform found on Thing"), 1);
    EXPECT_EQ(app.Find("Thing"), nullptr);
}

TEST_F(ScreenHelpersTest, ParticleColoursAreHalvedButKeepTheirAlpha) {
    using Mode = Host::ParticleColor::Mode;
    const Color bright{1, 0.5f, 0.25f, 0.8f};
    const Color dark{0.5f, 0.25f, 0.125f, 0.8f};
    const Host::Gradient gradient{{{0, bright}}, {{0, 0.8f}}};
    auto& settings =
        node.Add<Host::ParticleSystem>(Host::ParticleSettings{.startColor = {Mode::TwoColors, {bright, bright}},
                                                              .colorOverLife = {{Mode::Gradient, {}, {gradient}}}})
            .Settings();
    // The colours are compared without running a frame, so the component must do its work as it is
    // added.
    node.Add<ParticleAlphaBlend>();
    EXPECT_THAT(settings.startColor.colors, testing::Each(dark));
    EXPECT_EQ(settings.colorOverLife->At(0, 0), dark);

    settings.startColor.mode = Mode::RandomColor;
    node.Add<ParticleAlphaBlend>();
    EXPECT_EQ(app.TakeErrors("mode"), 1);
    // A second halving would give a red of 0.25; it is still 0.5, so an unsupported start mode
    // leaves this gradient alone.
    EXPECT_EQ(settings.colorOverLife->At(0, 0), dark);
}

TEST_F(ScreenHelpersTest, TheViewportFixesOneSideOfTheView) {
    const auto& camera = node.Add<Host::Camera>(1);
    app.Resize(400, 800);
    const auto& portrait = node.Add<ViewportHandler>(10);
    // In portrait the 10 units are the height, and the width is 10 * 400/800 = 5. Around (2, 3)
    // that gives x from -0.5 to 4.5 and y from -2 to 8.
    EXPECT_EQ(camera.HalfHeight(), 5);
    EXPECT_EQ(portrait.BottomLeft(), (Vector3{-0.5f, -2, 0}));
    EXPECT_EQ(portrait.TopRight(), (Vector3{4.5f, 8, 0}));

    auto& landscape = node.Add<ViewportHandler>(1, ViewportConstraint::Landscape);
    app.Resize(800, 400);
    // In landscape the units are the width, so the height is 24 * 400/800 = 12. No frame is run
    // before the check.
    landscape.SetUnitsSize(24);
    EXPECT_EQ(camera.View().Size(), (Vector2{24, 12}));
    EXPECT_EQ(landscape.Width(), 24);
}

} // namespace
} // namespace Vantrel
