/*
 * Steps a headless application through scene loads and fades, and reads the overlay image's alpha
 * and its node's active flag to tell whether the screen is covered. The fixture registers one
 * scene that holds a Controller and one that is empty. Each load or fade starts a task, and the
 * test then runs frames or seconds by hand to move it on.
 */
#include "runtime/scenes/SceneManager.h"

#include "runtime/content/FrameworkResources.h"
#include "runtime/scenes/TransitionLayer.h"
#include "support/Harness.h"
#include "support/Throws.h"

namespace Vantrel {
namespace {

struct Controller : Component {};

struct SceneManagerTest : testing::Test {
    SceneManagerTest() {
        Shared<Host::SceneTree>().RegisterScene("Menu", [](Node& node) { node.AddChild().Add<Controller>(); });
        Shared<Host::SceneTree>().RegisterScene("Empty", [](Node&) {});
    }

    static Host::Image& Overlay() { return *TransitionLayer::GetInstance().GetNode().FindBelow<Host::Image>(true); }

    // Declared before the manager, so the framework is installed when the manager is made and is
    // torn down after it.
    Testing::Harness app{InstallFramework};
    SceneManager manager{ScriptableSceneTransitionFadeConfig(0.5f).Create()};
};

TEST_F(SceneManagerTest, TheSceneChangesAndIsPreparedWhileTheScreenIsCovered) {
    const CompletionSource<> prepared;
    const auto load = manager.LoadScene<Controller>("Menu", [&](Controller&) { return prepared.GetTask(); });
    ASSERT_TRUE(app.RunUntil([&] { return app.Scene().Name() == "Menu"; }));
    EXPECT_EQ(Overlay().GetColor().a, 1);
    app.RunSeconds(1);
    EXPECT_EQ(Overlay().GetColor().a, 1);

    prepared.Complete();
    // Finished preparation does not finish the load: the 0.5 second fade has yet to uncover the
    // screen, and 0.6 seconds leave it a margin.
    EXPECT_FALSE(load.IsDone());
    app.RunSeconds(0.6f);
    EXPECT_EQ(load.Result().Get(), app.Scene().FindBelow<Controller>());
    EXPECT_FALSE(Overlay().GetNode().IsActive());
}

TEST_F(SceneManagerTest, ASceneWithoutItsControllerFailsAndStaysCovered) {
    const auto load = manager.LoadScene<Controller>("Empty");
    app.RunSeconds(2);
    EXPECT_THROW(load.Result(), Host::ArgumentNullError);
    EXPECT_EQ(Overlay().GetColor().a, 1);
}

TEST_F(SceneManagerTest, ANewFadeTakesOverFromWhereTheLastStands) {
    TransitionLayer::FadeIn(0).Detach();
    app.RunFrames();
    TransitionLayer::FadeOut(1).Detach();
    app.RunSeconds(0.2f);
    // After 0.2 of 1 second the overlay is partly clear. One frame of the new fade must land above
    // this alpha; a fade that began again from 0 would land below it.
    const float alpha = Overlay().GetColor().a;
    const Task<> covering = TransitionLayer::FadeIn(1);
    app.RunFrames();
    EXPECT_THAT(Overlay().GetColor().a, testing::AllOf(testing::Gt(alpha), testing::Lt(1)));
    app.RunSeconds(1.1f);
    EXPECT_TRUE(covering.IsDone());
    EXPECT_TRUE(Overlay().GetNode().IsActive());
}

TEST_F(SceneManagerTest, AFadeLiftsBeforeItsActionsFailureIsPassedOn) {
    const auto fade = TransitionLayer::Fade<int>(0.2f, [] { return Host::FailedTask<int>(Host::Error("Broken")); });
    ASSERT_TRUE(app.RunUntil([&] { return fade.IsDone(); }));
    // The task is done only once the overlay is gone, so the failure shows up with the screen
    // already uncovered.
    EXPECT_FALSE(Overlay().GetNode().IsActive());
    EXPECT_THAT([&] { fade.Result(); }, Testing::RaisesWith("Broken"));
}

} // namespace
} // namespace Vantrel
