#include "host/render/FollowCamera.h"

#include "support/Harness.h"

#include <gtest/gtest.h>

namespace Host {
namespace {

/// A window of 800 by 400, and a camera that follows a target with a view 5 high there.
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

TEST(FollowCameraTest, OffTheGroundTheViewKeepsSkyOverTheTargetAndTheGroundUnderIt) {
    // A view 5 high that follows at once.
    Rig rig(FollowCamera::Feel{.lag = {}, .lead = {0, 1}, .headroom = 1, .footing = 0.5f, .drop = 1});
    rig.camera.SetGround(0);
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
        rig.target.SetLocalPosition({0, height, 0});
        rig.camera.Move(0.02f);
        EXPECT_FLOAT_EQ(rig.eye.Position().y, middle) << height;
    }
    rig.camera.SetGround(std::nullopt);
    rig.target.SetLocalPosition({0, 6, 0});
    rig.camera.Move(0.02f);
    EXPECT_FLOAT_EQ(rig.eye.Position().y, 7);
}

TEST(FollowCameraTest, StandingOverABrinkTheViewLooksDownOnlyAsFarAsKeepsTheGroundBeyondIt) {
    // A view 5 high that follows at once, and keeps half a cell of the ground beyond the brink and a cell over the
    // target.
    Rig rig(FollowCamera::Feel{.lag = {}, .lead = {0, 1}, .headroom = 1, .footing = 0.5f, .clearance = 1});
    rig.camera.SetBrink(0);
    struct Case {
        float height;
        float middle;
    };
    for (const auto& [height, middle] : {
             Case{0.5f, 1.5f}, // the ground beyond is in view as it would be anyway
             Case{2, 2},       // as high as keeps half a cell of it, for the sky over him
             Case{6, 4.5f},    // too far down, and the target keeps its cell
         }) {
        rig.target.SetLocalPosition({0, height, 0});
        rig.camera.Move(0.02f);
        EXPECT_FLOAT_EQ(rig.eye.Position().y, middle) << height;
    }
}

TEST(FollowCameraTest, OffTheGroundTheViewGrowsToHoldTheTargetAndTheGroundButPutsTheTargetFirst) {
    // A view 5 high that follows at once and may grow to 10, to keep half a cell of the ground and a cell over the
    // target.
    Rig rig(
        FollowCamera::Feel{.lag = {}, .lead = {0, 1}, .headroom = 1, .footing = 0.5f, .clearance = 1, .stretch = 2});
    struct Case {
        std::optional<float> ground;
        float height;
        float half;
        float middle;
    };
    for (const auto& [ground, height, half, middle] : {
             Case{0, 2, 2.5f, 1},              // both fit in the view as it is
             Case{0, 6, 3.75f, 3.25f},         // grown to hold both
             Case{0, 12, 5, 8},                // grown all it may, and the ground gives way to the target
             Case{std::nullopt, 12, 2.5f, 13}, // on his feet again, back to its own size
         }) {
        rig.camera.SetGround(ground);
        rig.target.SetLocalPosition({0, height, 0});
        rig.camera.Move(0.02f);
        EXPECT_FLOAT_EQ(rig.eye.Get<Camera>().HalfHeight(), half) << height;
        EXPECT_FLOAT_EQ(rig.eye.Position().y, middle) << height;
    }
}

TEST(FollowCameraTest, ATargetThatKeepsRisingGrowsTheViewRatherThanLiftingItOffTheGround) {
    // A view 5 high that may grow to 10, but glides to its height over half a second: too slowly by itself for a
    // target that bounces ever higher.
    Rig rig(FollowCamera::Feel{
        .lag = {0, 0.5f}, .lead = {0, 1}, .headroom = 1, .footing = 0.5f, .clearance = 1, .stretch = 2});
    rig.camera.SetGround(0);
    rig.camera.CenterOnTargets();
    for (float height = 0.25f; height <= 8; height += 0.25f) {
        rig.target.SetLocalPosition({0, height, 0});
        rig.camera.Move(0.02f);
        const Rect view = rig.eye.Get<Camera>().View();
        // A cell over it, and half the footing under the ground.
        EXPECT_GE(view.Max().y, height + 1 - 1e-4f) << height;
        EXPECT_LE(view.y, -0.25f + 1e-4f) << height;
    }
}

TEST(FollowCameraTest, PansToGroundFoundFurtherDownRatherThanJumping) {
    // A view 5 high that follows at once, and goes beyond that by 10 cells a second at most.
    Rig rig(FollowCamera::Feel{.lag = {}, .lead = {0, 1}, .headroom = 1, .footing = 0.5f, .pace = 10});
    rig.target.SetLocalPosition({0, 6, 0});
    rig.camera.SetGround(5);
    rig.camera.Move(0.1f);
    EXPECT_FLOAT_EQ(rig.eye.Position().y, 6);
    // Ground 5 cells further down: as fast as it glides or a cell at a time, as far as keeps half a cell of it.
    rig.camera.SetGround(0);
    for (const float middle : {4.5f, 3.5f, 2.5f, 2.0f}) {
        rig.camera.Move(0.1f);
        EXPECT_FLOAT_EQ(rig.eye.Position().y, middle);
    }
}

TEST(FollowCameraTest, RunningAgainstTheLeadTheViewKeepsItsLeadRatherThanTrailing) {
    struct Case {
        float speed;
        float ahead;
    };
    for (const auto& [speed, ahead] : {
             Case{-5, 2},     // left, against the lead: two cells, as where it stands
             Case{5, -0.45f}, // right, the way that the view leads: it trails as it glides
         }) {
        // A view that trails by half a second sideways and leads by two cells to the right.
        Rig rig(FollowCamera::Feel{.lag = {0.5f, 0}, .lead = {2, 0}});
        rig.camera.CenterOnTargets();
        for (int step = 1; step <= 150; ++step) {
            rig.target.SetLocalPosition({speed * 0.02f * step, 0, 0});
            rig.camera.Move(0.02f);
        }
        EXPECT_NEAR(rig.eye.Position().x - rig.target.Position().x, ahead, 0.1f) << speed;
    }
}

TEST(FollowCameraTest, LeansOverToShowTheSightAsFarAsTheTargetStaysWellInView) {
    // A view 10 by 5 that follows at once, and keeps a cell around the sight and two around the target.
    Rig rig(FollowCamera::Feel{.lag = {}, .sightMargin = 1, .targetMargin = {2, 2}});
    struct Case {
        std::optional<Rect> sight;
        Vector2 middle;
    };
    for (const auto& [sight, middle] : {
             Case{std::nullopt, {0, 0}}, Case{Rect{1, -0.5f, 1, 1}, {0, 0}}, // in view already
             Case{Rect{5, -0.5f, 1, 1}, {2, 0}},                             // its far side a cell inside the view
             Case{Rect{-7, -0.5f, 1, 1}, {-3, 0}}, // to the left, as far as the target keeps two cells
             Case{Rect{9, -0.5f, 1, 1}, {3, 0}},   // too far, and the target keeps two cells
             Case{Rect{0, 2, 1, 1}, {0, 0.5f}},    // above
         }) {
        rig.camera.SetSight(sight);
        rig.camera.Move(0.02f);
        EXPECT_FLOAT_EQ(rig.eye.Position().x, middle.x) << (sight ? sight->x : 0);
        EXPECT_FLOAT_EQ(rig.eye.Position().y, middle.y) << (sight ? sight->y : 0);
    }
}

} // namespace
} // namespace Host
