#include "host/render/FollowCamera.h"

#include "support/Harness.h"

#include <gtest/gtest.h>

namespace Host {
namespace {

TEST(FollowCameraTest, OffTheGroundTheViewKeepsSkyOverTheTargetAndTheGroundUnderIt) {
    Testing::Harness app;
    app.Resize(800, 400);
    Node& eye = app.Scene().AddChild();
    // A view 5 high that follows at once.
    auto& camera =
        eye.Add<FollowCamera>(eye.Add<Camera>(2.5f),
                              FollowCamera::Feel{.lag = {}, .lead = {0, 1}, .headroom = 1, .footing = 0.5f, .drop = 1});
    Node& target = app.Scene().AddChild("Target");
    camera.AddTarget(target);
    camera.SetGround(0);
    struct Case {
        float height;
        float middle;
    };
    for (const auto& [height, middle] : {
             Case{2, 1},    // still under the sky that the view has over the ground
             Case{3, 1.5f}, // up by as much as keeps a cell over it
             Case{6, 2},    // no further than keeps half a cell of the ground
             Case{-2, -2},  // fallen below the ground, and the view drops ahead of it
         }) {
        target.SetLocalPosition({0, height, 0});
        camera.Move(0.02f);
        EXPECT_FLOAT_EQ(eye.Position().y, middle) << height;
    }
    camera.SetGround(std::nullopt);
    target.SetLocalPosition({0, 6, 0});
    camera.Move(0.02f);
    EXPECT_FLOAT_EQ(eye.Position().y, 7);
}

} // namespace
} // namespace Host
