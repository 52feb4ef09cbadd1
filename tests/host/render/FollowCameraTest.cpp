#include "host/render/FollowCamera.h"

#include "support/Harness.h"

#include <gtest/gtest.h>

namespace Host {
namespace {

/// A window of 800 by 400, and a camera that follows a target with a view 10 by 5 there.
struct Rig {
    explicit Rig(const FollowCamera::Feel& feel) : camera(Follow(feel)) {}

    Testing::Harness app;
    Node& eye = app.Scene().AddChild();
    Node& target = app.Scene().AddChild("Target");
    FollowCamera& camera;

private:
    FollowCamera& Follow(const FollowCamera::Feel& feel) {
        app.Resize(800, 400);
        auto& follower = eye.Add<FollowCamera>(eye.Add<Camera>(2.5f), feel);
        follower.AddTarget(target);
        return follower;
    }
};

TEST(FollowCameraTest, GlidesAfterTheMiddleOfItsTargetsInsideItsBounds) {
    // Half the way in each 0.1 seconds, sideways and upright.
    Rig rig(FollowCamera::Feel{.lag = Vector2{0.1f, 0.1f} / std::log(2.0f)});
    Node& other = rig.app.Scene().AddChild("Other", {4, 0});
    rig.camera.AddTarget(other);
    rig.target.SetLocalPosition({0, 2, 0});
    rig.camera.Move(0.1f);
    EXPECT_NEAR(rig.eye.Position().x, 1, 1e-4f);
    EXPECT_NEAR(rig.eye.Position().y, 0.5f, 1e-4f);
    // A target that is inactive does not count.
    other.SetActive(false);
    rig.camera.CenterOnTargets();
    EXPECT_EQ(rig.eye.Position().Xy(), (Vector2{0, 2}));
    // Bounds 12 by 6: the middle of the view keeps 5 and 2.5 inside them.
    rig.camera.SetBounds({-6, 0, 12, 6});
    rig.target.SetLocalPosition({-20, 20, 0});
    rig.camera.Move(10);
    EXPECT_EQ(rig.eye.Position().Xy(), (Vector2{-1, 3.5f}));
}

/// Aims a camera at a place of its own, in a view twice the camera's first size.
struct Aimer final : Object, ICameraFraming {
    void Frame(FollowCamera& camera, float delta) override {
        const float half = camera.StartHalfHeight() * 2;
        camera.Show(camera.Glide(Vector2{30, 0}, {1, 0}, delta, half), half);
    }
    void Center(FollowCamera& camera) override { camera.JumpTo({-30, 0}); }
};

TEST(FollowCameraTest, AFramingDecidesWhereTheViewGoesAndHowLargeItIsAndTheBoundsStillHold) {
    Rig rig(FollowCamera::Feel{.lag = {}});
    rig.camera.SetBounds({-20, -10, 40, 20});
    Aimer aimer;
    rig.camera.SetFraming(&aimer);
    rig.camera.CenterOnTargets();
    EXPECT_EQ(rig.eye.Position().Xy(), (Vector2{-15, 0}));
    // Within a cell of 30, and a view 20 by 10 kept inside the bounds.
    rig.camera.Move(0.02f);
    EXPECT_FLOAT_EQ(rig.eye.Get<Camera>().HalfHeight(), 5);
    EXPECT_EQ(rig.eye.Position().Xy(), (Vector2{10, 0}));
}

} // namespace
} // namespace Host
