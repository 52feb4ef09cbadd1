/*
 * Checks which renderers a camera draws, in what order, when it prepares them and how many pixels
 * it spends. Probes write their node's name into a shared log instead of painting, and
 * ProbeScene::Draw returns the log of a single drawing, so a test can change the scene and compare
 * the next list. The last test uses real sprites and looks at the painter's pixel count and at the
 * finished picture.
 */
#include "host/render/Camera.h"

#include "host/app/Pilot.h"
#include "host/render/Display.h"
#include "host/scene/SceneTree.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace Host {
namespace {

// The cameras here see 2 units each way, so one unit is 32 pixels.
constexpr int Side = 64;
constexpr Bitmap::Pixel Red{255, 0, 0, 255};
constexpr Bitmap::Pixel Green{0, 255, 0, 255};

/// Writes down, under its node's name, what the camera does with it.
class Probe final : public Renderer {
public:
    explicit Probe(std::vector<std::string>& log) : _log(log) {}

    void SetSize(Vector2 size) {
        _size = size;
        // LocalBounds is computed from _size, so a new size has to be announced; otherwise the
        // camera could go on using the old extent.
        MarkBoundsChanged();
    }

private:
    Rect LocalBounds() const override { return Rect::Around({}, _size); }
    void Draw(Painter&, const Brush&, const Rect&) override { _log.push_back(GetNode().Name()); }
    void Prepare(Painter&, const Brush&) override { _log.push_back("prepare " + GetNode().Name()); }

    std::vector<std::string>& _log;
    Vector2 _size{0.5f, 0.5f};
};

/// A camera that sees from -1 to 1 both ways, and what it draws.
struct ProbeScene {
    /// What one drawing logs.
    std::vector<std::string> Draw() {
        // Without this, a list would also hold the entries of earlier drawings.
        log.clear();
        Display::Render(Side, Side, {}, [this](Painter& painter) { camera.Draw(painter); });
        return log;
    }

    Probe& Add(Node& parent, const std::string& name, Vector3 place) {
        return parent.AddChild(name, place).Add<Probe>(log);
    }

    // Stands first so that it is built before the initializers below ask for the shared scene
    // tree.
    Pilot pilot;
    Node& scene = Shared<SceneTree>().Scene();
    Camera& camera = scene.AddChild("Camera").Add<Camera>(1.0f);
    std::vector<std::string> log;
};

using testing::ElementsAre;
using Strings = std::vector<std::string>;

// The steps share one scene and each starts from what the last one left, so their order matters.
// All four renderers are prepared in the first drawing, in or out of view, which is why no later
// list holds a "prepare" entry.
TEST(CameraTest, DrawsWhatIsInViewNowWhateverMovedOrStopped) {
    ProbeScene probes;
    Node& scene = probes.scene;
    Node& cart = scene.AddChild("Cart", {-30, 0, 0});
    Probe& ground = probes.Add(scene, "Ground", {});
    Probe& crate = probes.Add(scene, "Crate", {20, 0, 0});
    Probe& coin = probes.Add(cart, "Coin", {});
    Probe& flag = probes.Add(scene, "Flag", {0, 5, 0});
    EXPECT_THAT(probes.Draw(),
                ElementsAre("prepare Ground", "prepare Crate", "prepare Coin", "prepare Flag", "Ground"));

    struct Step {
        const char* name;
        std::function<void()> act;
        Strings drawn;
    };
    for (const Step& step : std::initializer_list<Step>{
             {"a renderer comes into view", [&] { crate.GetNode().SetPosition({0.5f, 0, 0}); }, {"Ground", "Crate"}},
             {"its parent brings it", [&] { cart.SetLocalPosition({0, 0.5f, 0}); }, {"Ground", "Crate", "Coin"}},
             {"it goes far off", [&] { crate.GetNode().SetLocalPosition({900, 0, 0}); }, {"Ground", "Coin"}},
             {"it goes with another parent", [&] { coin.GetNode().SetParent(crate.GetNode()); }, {"Ground"}},
             {"keeping its place in the world",
              [&] {
                  // Back under the cart at its unchanged local position, the coin is in view at
                  // (0, 0.5).
                  coin.GetNode().SetParent(cart);
                  // Keeping the world pose under a crate at x 900 gives the coin a local x of
                  // -900. When the next step brings the crate to 0.5, the coin lands at -899.5 and
                  // drops out of the list.
                  coin.GetNode().SetParent(crate.GetNode(), Node::Keep::WorldPose);
              },
              {"Ground", "Coin"}},
             {"the one that carries it goes back",
              [&] { crate.GetNode().SetLocalPosition({0.5f, 0, 0}); },
              {"Ground", "Crate"}},
             {"it grows into view", [&] { flag.SetSize({1, 9}); }, {"Ground", "Crate", "Flag"}},
             {"and over the whole world",
              [&] {
                  // Ten million wide and centred at four million, the flag reaches from about -1e6
                  // to 9e6 and still covers the view. This tries bounds far larger than the rest
                  // of the scene.
                  flag.SetSize({1e7f, 9});
                  flag.GetNode().SetLocalPosition({4e6f, 5, 0});
              },
              {"Ground", "Crate", "Flag"}},
             {"it is disabled", [&] { crate.SetEnabled(false); }, {"Ground", "Flag"}},
             {"and enabled, after the rest", [&] { crate.SetEnabled(true); }, {"Ground", "Flag", "Crate"}},
             {"its node is put away", [&] { ground.GetNode().SetActive(false); }, {"Flag", "Crate"}},
             {"it is destroyed",
              [&] {
                  flag.GetNode().Destroy();
                  // Destroy only queues the node; this carries it out before the next drawing.
                  Shared<SceneTree>().DestroyQueued();
              },
              {"Crate"}},
         }) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(probes.Draw(), step.drawn);
    }
}

TEST(CameraTest, DrawsFarToNearAndInTheOrderOfStartingAtOneDepth) {
    ProbeScene probes;
    Probe& first = probes.Add(probes.scene, "First", {0, 0, 1});
    probes.Add(probes.scene, "Near", {0, 0, -1});
    probes.Add(probes.scene, "Second", {0, 0, 1});
    probes.Add(probes.scene, "Far", {0.5f, 0, 3});
    // Uses up the "prepare" entries, so the list compared next holds drawings alone.
    probes.Draw();
    EXPECT_THAT(probes.Draw(), ElementsAre("Far", "First", "Second", "Near"));

    // Going inactive and active again counts as a new start, which puts First behind Second at
    // their common depth of 1. The move after it stays at that depth and must not change the
    // order.
    first.GetNode().SetActive(false);
    first.GetNode().SetActive(true);
    first.GetNode().SetLocalPosition({-0.5f, 0, 1});
    EXPECT_THAT(probes.Draw(), ElementsAre("Far", "Second", "First", "Near"));
}

TEST(CameraTest, PreparesEveryRendererOnceWhenItFirstMeetsItsLayer) {
    ProbeScene probes;
    Probe& seen = probes.Add(probes.scene, "Seen", {});
    probes.Add(probes.scene, "Unseen", {50, 0, 0});
    Node& overlay = probes.scene.AddChild("Overlay");
    // Set before Menu is added beneath. Menu's own node is given no layer here, yet a mask of 1,
    // which admits layer 0 alone, has to leave it out.
    overlay.SetLayer(5);
    probes.Add(overlay, "Menu", {});
    probes.camera.SetLayerMask(1);
    EXPECT_THAT(probes.Draw(), ElementsAre("prepare Seen", "prepare Unseen", "Seen"));

    // Starting again must not prepare Seen a second time, but it does place Seen after Menu, as
    // the last two lists show.
    seen.SetEnabled(false);
    seen.SetEnabled(true);
    // Far out of view at x 90, yet prepared in the next drawing: preparing depends on the layer
    // mask, not on visibility.
    probes.Add(probes.scene, "Late", {90, 0, 0});
    EXPECT_THAT(probes.Draw(), ElementsAre("prepare Late", "Seen"));
    probes.camera.SetLayerMask(~0U);
    EXPECT_THAT(probes.Draw(), ElementsAre("prepare Menu", "Menu", "Seen"));
    EXPECT_THAT(probes.Draw(), ElementsAre("Menu", "Seen"));
}

/// Clear above and of one colour from a row down.
Sprite Band(Bitmap::Pixel color, int firstRow) {
    Bitmap bitmap(Side, Side);
    // Pixels lie row by row, so firstRow * Side is the index where that row begins. Row 0 colours
    // the whole bitmap; row 32 leaves the upper half clear.
    std::fill(bitmap.pixels.begin() + std::ptrdiff_t{firstRow} * Side, bitmap.pixels.end(), color);
    return Sprite(bitmap);
}

TEST(CameraTest, LeavesOutOnlyWhatABackdropLayerReallyHides) {
    struct Case {
        const char* name;
        float lift = 0;
        float alpha = 1;
        // The whole view, 64 * 64 = 4096 pixels, is expected of the sky unless a case says
        // otherwise. Only opaque hills on the foot of the view may cut it, to 64 * 33 = 2112.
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
        // Nearer than the sky, with colour in the lower half only. A lift of 0.25 raises it by 8
        // pixels, and the sky must show in the gap beneath.
        auto& hills = scene.AddChild("Hills", {0, trial.lift, 1}).Add<SpriteRenderer>(Band(Green, Side / 2));
        hills.SetSize({2, 2});
        hills.SetRepeating(true);
        hills.SetColor(Color().WithAlpha(trial.alpha));

        float pixels = 0;
        const Bitmap picture = Display::Render(Side, Side, Color{0, 0, 1}, [&](Painter& painter) {
            camera.Draw(painter);
            pixels = painter.GetStatistics().pixels;
            // A clip used to cut the sky short must not stay on the painter after the camera is
            // done.
            EXPECT_FALSE(painter.Clip());
        });
        // The 32 coloured rows and one more are counted, 2112 pixels. The first case thus totals
        // 4224 and the other two 6208.
        const float hillPixels = Side * (Side / 2.0f + 1);
        EXPECT_EQ(pixels, trial.skyPixels + hillPixels);
        // The background is blue, while sky and hills have no blue in them. A blue pixel would
        // mean that the sky was left out where it was needed.
        EXPECT_TRUE(std::ranges::none_of(picture.pixels, [](Bitmap::Pixel pixel) { return pixel[2] > 0; }));
    }
}

} // namespace
} // namespace Host
