/*
 * Parses the input as a skeleton, puts it on a fresh node, follows each bone and box by name, and
 * plays each animation for a few steps. One Pilot serves all inputs, so the node has to be removed
 * after each of them.
 */
#include "host/skeleton/Skeleton.h"

#include "Target.h"
#include "host/app/Pilot.h"
#include "host/core/ScopeExit.h"
#include "host/scene/SceneTree.h"

namespace {

using namespace Host;

/// Reads a skeleton and plays each of its animations, with something following every bone and box.
class SkeletonTarget final : public Target {
    void Read(std::string_view input) override {
        const auto data = std::make_shared<const SkeletonData>(SkeletonData::Parse(input, "fuzzed.json"));
        Node& node = Shared<SceneTree>().Scene().AddChild("Fuzzed");
        // Runs on an exception as well, so a refused skeleton leaves no node behind. The frames
        // after Destroy give the scene a chance to complete the removal before the next input.
        const ScopeExit remove([&] {
            node.Destroy();
            _pilot.RunFrames();
        });
        auto& skeleton = node.Add<Skeleton>(data);
        for (const SkeletonData::Bone& bone : data->bones) {
            skeleton.FollowBone(bone.name);
        }
        for (const SkeletonData::Box& box : data->boxes) {
            skeleton.FollowBox(box.name);
        }
        for (const SkeletonData::Animation& animation : data->animations) {
            skeleton.SetAnimation(0, animation.name, true);
            // A short, a middling and a long step, 1.32 seconds in all.
            for (const float delta : {0.02f, 0.3f, 1.0f}) {
                skeleton.Advance(delta);
            }
        }
    }

    Pilot _pilot;
};

} // namespace

std::unique_ptr<Target> Target::Create() {
    return std::make_unique<SkeletonTarget>();
}
