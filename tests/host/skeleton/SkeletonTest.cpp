/*
 * Tests a skeleton from its JSON text to the screen: nodes that follow bones and boxes, animation
 * tracks, events, drawing, and the errors of a bad file. The tests share one small rig and its
 * sheet, which the fixture writes before a doll is loaded. Positions come out in cells of 128
 * picture units.
 */
#include "host/skeleton/Skeleton.h"

#include "host/render/Camera.h"
#include "host/render/Display.h"
#include "host/scene/SceneTree.h"
#include "support/AssetFolder.h"
#include "support/Throws.h"

namespace Host {
namespace {

using testing::ElementsAre;
using Testing::RaisesWith;

/// An arm one cell above the origin, with a hand one cell to its right.
constexpr const char* Rig = R"({
  "sheet": "doll", "origin": [0, 256],
  "bones": [{"name": "arm", "parent": "root", "at": [0, 128]}, {"name": "hand", "parent": "arm", "at": [128, 128]}],
  "slots": [{"name": "sleeve", "bone": "arm", "attachment": "cloth"}],
  "skins": {"Party": {"cloth": "silk"}},
  "boxes": [{"name": "fist", "bone": "hand", "rect": [120, 120, 16, 16], "on": false}],
  "animations": {
    "Swing": {
      "duration": 1,
      "bones": {"arm": {"rotate": [[0, 0, "linear"], [1, 180]]}},
      "boxes": {"fist": [[0.4, true], [0.6, false]]},
      "events": [[0.5, "Hit"]]
    },
    "Hop": {"duration": 1, "bones": {"root": {"move": [[0, 0, -128]]}}}
  }
})";

// Compares x and y only, within a thousandth of a cell, since a turned bone rarely lands on a
// whole number in floats.
MATCHER_P2(IsAt, x, y, "") {
    return (arg.Xy() - Vector2{static_cast<float>(x), static_cast<float>(y)}).Length() < 1e-3f;
}

struct SkeletonTest : testing::Test {
    SkeletonTest() {
        assets.Write("art/doll.svg", R"(<svg width="256" height="256"><g id="silk"/>
<g id="cloth"><rect width="64" height="64" fill="#ff0000"/></g></svg>)");
        assets.Write("skeletons/doll.json", Rig);
    }

    static Skeleton& AddDoll() { return Shared<SceneTree>().Scene().AddChild().Add<Skeleton>("doll"); }

    Testing::AssetFolder assets;
};

TEST_F(SkeletonTest, FollowersGoWithTheirBonesThroughTracksAndFlips) {
    Skeleton& doll = AddDoll();
    const Node& hand = doll.FollowBone("hand");
    const Node& fist = doll.FollowBox("fist");
    // The hand is drawn at [128, 128] with the origin at [0, 256]: (128 - 0) / 128 = 1 across and
    // (256 - 128) / 128 = 1 up.
    EXPECT_THAT(hand.Position(), IsAt(1, 1));
    EXPECT_FALSE(fist.IsActive());

    doll.SetAnimation(0, "Swing", false);
    doll.SetAnimation(1, "Hop", true);
    doll.Advance(0.5f);
    // Halfway, the arm has turned 90 of its 180 degrees. That moves the hand one cell vertically
    // and the hop moves it one cell back, so only x changes, from 1 to 0.
    EXPECT_THAT(hand.Position(), IsAt(0, 1));
    EXPECT_TRUE(fist.IsActive());

    doll.ClearTrack(1);
    // Past its duration a track that does not loop holds its last pose: 180 degrees puts the hand
    // one cell left of the arm.
    doll.Advance(5);
    EXPECT_THAT(hand.Position(), IsAt(-1, 1));
    EXPECT_FALSE(fist.IsActive());
    doll.SetScaleX(-1);
    EXPECT_THAT(hand.Position(), IsAt(1, 1));
}

TEST_F(SkeletonTest, ALoopReportsEveryCycleUntilItIsReplaced) {
    Skeleton& doll = AddDoll();
    std::vector<std::string> heard;
    const auto entry = doll.SetAnimation(0, "Swing", true);
    entry->onEvent = [&](const std::string& name) { heard.push_back(name); };
    entry->onComplete = [&] {
        heard.emplace_back("End");
        // The fourth entry is the End of the second cycle, at time 2. Replacing the animation
        // inside its own callback must silence the rest of the step too.
        if (heard.size() == 4) {
            doll.SetAnimation(0, "Hop", true);
        }
    };
    // The steps end at 0.5, 0.75, 3.75 and 6.75. The third crosses the End at 1, the Hit at 1.5
    // and the End at 2, and would reach the Hit at 2.5 if the loop went on.
    for (const float delta : {0.5f, 0.25f, 3.0f, 3.0f}) {
        doll.Advance(delta);
    }
    EXPECT_THAT(heard, ElementsAre("Hit", "End", "Hit", "End"));
}

TEST_F(SkeletonTest, OutOfViewItKeepsItsTimeAndEventsButIsNotDrawn) {
    Skeleton& doll = AddDoll();
    doll.GetNode().Add<SkeletonRenderer>(doll);
    Camera& camera = Shared<SceneTree>().Scene().AddChild("Camera").Add<Camera>(4.0f);
    const auto drawCalls = [&camera] {
        int calls = 0;
        Display::Render(32, 32, {}, [&](Painter& painter) {
            camera.Draw(painter);
            calls = painter.GetStatistics().drawCalls;
        });
        return calls;
    };
    std::vector<std::string> heard;
    doll.SetAnimation(0, "Swing", true)->onEvent = [&](const std::string& name) { heard.push_back(name); };
    doll.GetNode().SetPosition({40, 0, 0});
    // 100 steps of 1/50 make 2 seconds, so the loop passes its Hit at 0.5 and at 1.5.
    for (int frame = 0; frame < 100; ++frame) {
        doll.Advance(1.0f / 50);
        ASSERT_EQ(drawCalls(), 0);
    }
    EXPECT_THAT(heard, ElementsAre("Hit", "Hit"));

    doll.GetNode().SetPosition({});
    EXPECT_EQ(drawCalls(), 1);
}

TEST_F(SkeletonTest, ErrorsNameTheFileAndThePlace) {
    for (const Testing::Damage& damage : std::vector<Testing::Damage>{
             {"[0, 256],", "[0, 256]", "line 3"},
             {R"("sheet": "doll")", R"("sheet": "lost")", "art/lost.svg"},
             {R"("parent": "root")", R"("parent": "hand")", R"(bone "arm": "hand" is unknown)"},
             {"[128, 128]", "[128]", R"(bone "hand": )"},
             {R"("bone": "arm")", R"("bone": "leg")", R"(slot "sleeve": "leg" is unknown)"},
             {"silk", "wool", R"(skin "Party": doll#wool)"},
             {"16, 16", "0, 16", R"(box "fist": the rectangle is empty)"},
             {R"("duration": 1)", R"("duration": 0)", R"(animation "Swing": the duration)"},
             {"[1, 180]", "[-1, 180]", R"(animation "Swing": a key)"},
             {"linear", "wobbly", R"(animation "Swing": a key)"},
             {"-128", "1e30", R"(animation "Hop": a number is too large)"},
         }) {
        EXPECT_THAT([&] { SkeletonData::Parse(damage.AppliedTo(Rig), "doll.json"); },
                    testing::AllOf(RaisesWith("doll.json: "), RaisesWith(damage.complaint)));
    }
    EXPECT_THAT([] { AddDoll().SetAnimation(0, "Fly", false); },
                RaisesWith("doll.json: there is no animation \"Fly\""));
}

} // namespace
} // namespace Host
