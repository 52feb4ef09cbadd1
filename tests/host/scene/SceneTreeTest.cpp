/*
 * Follows components through creation, first frame, frames and destruction, and nodes through
 * changes of parent and scene. Each Probe writes its node's name and the event into the fixture's
 * trace, and Take hands that trace over and empties it, so every comparison covers only what
 * happened since the last.
 */
#include "host/scene/SceneTree.h"

#include "host/core/Context.h"
#include "host/core/Errors.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

namespace Host {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class Probe : public Component {
public:
    explicit Probe(Trace& trace) : _trace(trace) {}

    Task<> Leave() {
        co_await Shared<SceneTree>().LoadScene("Next");
        // The load destroys the component while this coroutine is suspended, so the line must not
        // be reached; the trace would show it.
        Note("outlived its scene");
    }

private:
    void OnCreate() override { Note("create"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame(float) override { Note("frame"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const std::string& event) { _trace.push_back(GetNode().Name() + " " + event); }

    Trace& _trace;
};

class Faulty : public Component {
    void OnFrame(float) override { throw Error("faulty"); }
};

struct SceneTreeTest : testing::Test {
    // Runs while trace is still alive, because OnDestroy of the remaining probes writes to it.
    ~SceneTreeTest() override { tree.Clear(); }

    Trace Take() { return std::exchange(trace, {}); }

    Testing::LogWatch log;
    Trace trace;
    Context context;
    SceneTree& tree = Shared<SceneTree>();
};

TEST_F(SceneTreeTest, CreationWaitsForTheWholeTemplateAndForActivation) {
    Node& parent = tree.Scene().Instantiate(
        [this](Node& node) {
            node.AddChild("child").Add<Probe>(trace);
            node.AddChild("hidden").Add<Probe>(trace).GetNode().SetActive(false);
            // Throws in each frame and stands before the parent's Probe, which must still get its
            // frame; the error is logged once.
            node.Add<Faulty>();
            node.Add<Probe>(trace);
        },
        "parent");
    // The children were added first, yet the parent is created first, after the template has
    // returned. The hidden node waits until it is activated.
    EXPECT_THAT(Take(), ElementsAre("parent create", "child create"));

    // Put away before its first frame, the child gets neither "first" nor "frame".
    parent.FindChild("child")->SetActive(false);
    parent.FindChild("hidden")->SetActive(true);
    tree.RunFrame(0);
    EXPECT_THAT(Take(), ElementsAre("hidden create", "parent first", "hidden first", "parent frame", "hidden frame"));
    EXPECT_EQ(log.TakeErrors("faulty"), 1);
}

TEST_F(SceneTreeTest, DestructionIsQueuedAndEmptiesHandles) {
    Node& node = tree.Scene().AddChild("parent");
    const Handle probe = &node.AddChild("child").Add<Probe>(trace);
    node.Destroy();
    // Queuing the node twice, and its child as well, must still give a single "destroy".
    node.Destroy();
    probe->GetNode().Destroy();
    // The handle stays valid until the queue is worked off, then using it throws.
    EXPECT_TRUE(probe);
    tree.DestroyQueued();
    EXPECT_THAT(Take(), ElementsAre("child create", "child destroy"));
    EXPECT_THROW(probe->GetNode(), InvalidOperationError);
}

TEST_F(SceneTreeTest, ASceneMayAwaitTheLoadThatDestroysIt) {
    tree.RegisterScene("Next", [this](Node& node) { node.Add<Probe>(trace); });
    // Lives under the persistent node, so the change of scene must leave it alone.
    const Handle kept = &tree.Persistent().AddChild();
    EXPECT_THROW(tree.LoadScene("Nowhere").Result(), KeyNotFoundError);
    tree.Scene().AddChild("old").Add<Probe>(trace).Leave().Detach();
    tree.RunFrame(0);
    EXPECT_THAT(Take(), ElementsAre("old create", "old destroy", "Next create", "Next first", "Next frame"));
    EXPECT_TRUE(kept);
}

TEST_F(SceneTreeTest, ARiderKeepsItsPlaceAndThenMovesWithItsNewParent) {
    Node& platform = tree.Scene().AddChild("platform", {4, 2, -1});
    platform.SetLocalScale({2, 2});
    Node& rider = tree.Scene().AddChild("rider", {5, 3, 0});
    rider.SetParent(platform, Node::Keep::WorldPose);
    EXPECT_EQ(rider.Position(), (Vector3{5, 3, 0}));
    // Under a parent scaled by 2, the rider's offset of (1, 1) became a local (0.5, 0.5). With the
    // platform at x 6 it stands at 6 + 0.5 * 2 = 7.
    platform.SetLocalPosition({6, 2, -1});
    EXPECT_EQ(rider.Position(), (Vector3{7, 3, 0}));
    // The rider is already a child of the platform, so this would close a loop.
    EXPECT_THROW(platform.SetParent(rider), ArgumentError);
}

} // namespace
} // namespace Host
