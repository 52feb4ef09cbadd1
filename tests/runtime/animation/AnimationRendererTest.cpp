/*
 * Builds small skeletons from an inline rig and checks how the renderers choose skins, mirror,
 * play and step animations. The fixture instantiates a renderer into the harness scene and then
 * looks the skeleton up there, so the tests see the effect on the skeleton and not just the
 * renderer's answers. Time passes either through the harness or through ProcessUpdate, depending
 * on whether an update interval is set.
 */
#include "runtime/animation/AtlasAsset.h"
#include "runtime/animation/MultiAnimationSkinRenderer.h"
#include "runtime/animation/SpineAnimationRenderer.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace Vantrel {
namespace {

using testing::ElementsAre;

// The two skins overlap on purpose: both fill "face", but only Plain has "rim", so laying one over
// the other can be told from replacing it.
constexpr auto Rig = R"({
  "sheet": "objects/coin", "origin": [0, 0], "bones": [],
  "slots": [{"name": "front", "bone": "root", "attachment": "face"}],
  "skins": {"Plain": {"face": "back", "rim": "edge"}, "Shiny": {"face": "glint"}},
  "animations": {"Spin": {"duration": 1}, "Drop": {"duration": 0.5}}
})";

// The animation list is set here and replaces whatever the caller passed in. "idle" loops with a
// cycle of 1 second, "die" runs once for 0.5. The returned function holds its own copy of the
// settings.
Host::Template Renderer(SpineAnimationRenderer::Settings settings = {}) {
    settings.configs = {{{.id = "idle", .isLoop = true}, "Spin"}, {{.id = "die"}, "Drop"}};
    return [settings](Node& node) {
        const auto data = std::make_shared<const Host::SkeletonData>(Host::SkeletonData::Parse(Rig, "rig"));
        node.Add<SpineAnimationRenderer>(node.Add<Host::Skeleton>(data), settings);
    };
}

struct AnimationRendererTest : testing::Test {
    SpineAnimationRenderer& Make(const SpineAnimationRenderer::Settings& settings = {}) {
        return app.Scene().Instantiate(Renderer(settings)).Get<SpineAnimationRenderer>();
    }

    // Expects a skeleton in the scene and takes the one the search finds, so a test that swaps
    // instances must let the old one go first.
    Host::Skeleton& GetSkeleton() { return *app.Scene().FindBelow<Host::Skeleton>(); }
    Host::Sprite Face() { return GetSkeleton().GetSkin().attachments.at("face"); }

    Testing::Harness app;
};

TEST_F(AnimationRendererTest, SkinsAreLaidOverEachOtherUnlessOneIsUnknown) {
    auto& renderer = Make({.skin = "Plain"});
    EXPECT_THAT(renderer.Skins(), ElementsAre("Plain"));
    renderer.SetSkinName("Shiny");
    EXPECT_EQ(renderer.Skin(), "");
    EXPECT_EQ(Face(), Host::Sprite("objects/coin#back"));

    renderer.SetSkins({"Shiny", "Missing"});
    // One unknown name rejects the whole list: "Shiny" is valid, yet the face stays as it was.
    EXPECT_EQ(Face(), Host::Sprite("objects/coin#back"));

    renderer.SetSkins({"Plain", "Shiny"});
    // The later skin wins where both fill a slot, and what only the earlier one has is kept.
    EXPECT_EQ(Face(), Host::Sprite("objects/coin#glint"));
    EXPECT_TRUE(GetSkeleton().GetSkin().attachments.contains("rim"));
}

TEST_F(AnimationRendererTest, ArtThatFacesLeftIsMirroredToFaceRight) {
    auto& renderer = Make({.isReversedX = true});
    GetSkeleton().SetScaleX(2);
    // The sign alone changes and the scale of 2 is kept. Up and no direction leave the last
    // facing, which is why -2 stays until Left.
    const std::vector<std::pair<std::optional<MoveDirection>, float>> steps{
        {MoveDirection::Right, -2}, {MoveDirection::Up, -2}, {std::nullopt, -2}, {MoveDirection::Left, 2}};
    for (const auto& [direction, scale] : steps) {
        renderer.SetDirection(direction);
        EXPECT_EQ(GetSkeleton().ScaleX(), scale);
    }
}

TEST_F(AnimationRendererTest, AnAwaitEndsWithTheFirstCycleAndNeverForAReplacedAnimation) {
    auto& renderer = Make();
    EXPECT_FALSE(PlayAnimationAsync(renderer, "fly").Result());

    const Task<bool> replaced = PlayAnimationAsync(renderer, "die");
    const Task<bool> loop = PlayAnimationAsync(renderer, "idle");
    app.RunSeconds(0.9f);
    EXPECT_FALSE(loop.IsDone());
    app.RunSeconds(1.3f);
    EXPECT_TRUE(loop.Result());
    // Starting "idle" replaced "die" before it could finish. Its task stays open for good, so
    // awaiting code must not count on an answer.
    EXPECT_FALSE(replaced.IsDone());

    EXPECT_TRUE(renderer.ClearAnimation("idle"));
    EXPECT_EQ(GetSkeleton().Current(0), nullptr);
}

TEST_F(AnimationRendererTest, WithAnIntervalItMovesOnlyInWholeStepsOfItsOwner) {
    auto& renderer = Make();
    renderer.SetUpdateInterval(0.5f);
    renderer.PlayAnimation("idle", {});
    // With an interval set, the passing of app time no longer moves the animation; the first time
    // read below is still 0.
    app.RunSeconds(1);

    std::vector<float> times;
    for (const float delta : {0.25f, 0.25f, 0.25f, 2.0f}) {
        renderer.ProcessUpdate(delta);
        times.push_back(GetSkeleton().Current(0)->time);
    }
    // The quarters add up to one step at the second call. The last call brings 2 seconds and still
    // advances by a single step, to 1.
    EXPECT_THAT(times, ElementsAre(0, 0.5f, 0.5f, 1));
}

TEST_F(AnimationRendererTest, TheMultiRendererSwapsInstancesAndHandsOnItsInterval) {
    using Config = ScriptableSpineAnimationSkinConfigImpl;
    const auto plain = std::make_shared<Config>(Config::Settings{"plain", Renderer(), "Plain"});
    const auto shiny = std::make_shared<Config>(Config::Settings{"shiny", Renderer(), "Plain", {"Shiny"}});
    EXPECT_THAT(plain->AvailableSkins(), ElementsAre("Plain", "Shiny"));
    auto& multi = app.Scene().AddChild().Add<MultiAnimationSkinRenderer>(
        MultiAnimationSkinRenderer::Configs{plain, shiny}, "plain");
    EXPECT_EQ(Face(), Host::Sprite("objects/coin#back"));

    // Set before the swap, so the new instance must receive the interval too. Its disabled
    // skeleton, checked below, shows that it did.
    multi.SetUpdateInterval(1);
    EXPECT_FALSE(multi.SetSkin("missing"));
    EXPECT_TRUE(multi.SetSkin("shiny"));
    // The replaced instance leaves the tree only with a frame; before that the child count and
    // GetSkeleton could still meet it.
    app.RunFrames();
    EXPECT_EQ(multi.GetNode().Children().size(), 1U);
    EXPECT_EQ(Face(), Host::Sprite("objects/coin#glint"));
    EXPECT_FALSE(GetSkeleton().IsEnabled());
    EXPECT_TRUE(multi.PlayAnimation("idle", {}));

    EXPECT_TRUE(multi.SetSkin(""));
    EXPECT_FALSE(multi.SetSkin(""));
    EXPECT_FALSE(multi.PlayAnimation("idle", {}));
}

TEST_F(AnimationRendererTest, AnExtendedAtlasShowsThePrefixedRegionsUnderShortNames) {
    ExtendSpineAtlasAsset asset(std::make_shared<SheetAtlasAsset>("objects/coin"), "gl");
    const auto atlas = asset.GetAtlas(false);
    // The prefix "gl" is cut from the region "glint", leaving "int". Regions without the prefix,
    // such as "back", are not listed.
    EXPECT_EQ(atlas->Find("int"), Host::Sprite("objects/coin#glint"));
    EXPECT_EQ(asset.RegionList(), std::vector<std::string>{"int"});
    EXPECT_EQ(asset.GetAtlas(true), atlas);

    asset.UpdatePrefix("ba");
    // The region list follows the new prefix at once: "ba" turns "back" into "ck".
    EXPECT_EQ(asset.RegionList(), std::vector<std::string>{"ck"});
}

} // namespace
} // namespace Vantrel
