#include "host/render/Camera.h"

#include "host/app/Pilot.h"
#include "host/render/Display.h"
#include "host/scene/SceneTree.h"

#include <gtest/gtest.h>

namespace Host {
namespace {

constexpr int Side = 64;
constexpr Bitmap::Pixel Red{255, 0, 0, 255};
constexpr Bitmap::Pixel Green{0, 255, 0, 255};

/// Clear above and of one colour from a row down.
Sprite Band(Bitmap::Pixel color, int firstRow) {
    Bitmap bitmap(Side, Side);
    std::fill(bitmap.pixels.begin() + std::ptrdiff_t{firstRow} * Side, bitmap.pixels.end(), color);
    return Sprite(bitmap);
}

TEST(CameraTest, LeavesOutOnlyWhatABackdropLayerReallyHides) {
    struct Case {
        const char* name;
        float lift = 0;
        float alpha = 1;
        float skyPixels = Side * Side;
    };
    for (const Case& trial :
         {Case{.name = "on the foot of the view", .skyPixels = Side * (Side / 2.0f + 1)},
          Case{.name = "with a gap beneath", .lift = 0.25f}, Case{.name = "see-through", .alpha = 0.5f}}) {
        SCOPED_TRACE(trial.name);
        const Pilot pilot;
        Node& scene = Shared<SceneTree>().Scene();
        auto& camera = scene.AddChild("Camera").Add<Camera>(1.0f);
        scene.AddChild("Sky", {0, 0, 2}).Add<SpriteRenderer>(Band(Red, 0)).SetSize({2, 2});
        auto& hills = scene.AddChild("Hills", {0, trial.lift, 1}).Add<SpriteRenderer>(Band(Green, Side / 2));
        hills.SetSize({2, 2});
        hills.SetRepeating(true);
        hills.SetColor(Color().WithAlpha(trial.alpha));

        float pixels = 0;
        const Bitmap picture = Display::Render(Side, Side, Color{0, 0, 1}, [&](Painter& painter) {
            camera.Draw(painter);
            pixels = painter.GetStatistics().pixels;
            EXPECT_FALSE(painter.Clip());
        });
        const float hillPixels = Side * (Side / 2.0f + 1);
        EXPECT_EQ(pixels, trial.skyPixels + hillPixels);
        EXPECT_TRUE(std::ranges::none_of(picture.pixels, [](Bitmap::Pixel pixel) { return pixel[2] > 0; }));
    }
}

} // namespace
} // namespace Host
