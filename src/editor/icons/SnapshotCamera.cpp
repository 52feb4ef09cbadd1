/*
 * Sets up a camera on a scene node of its own that renders a single layer on request, and stages
 * template instances for it. An instance becomes a child of the camera's node, so its position
 * counts from there.
 */
#include "editor/icons/SnapshotCamera.h"

#include "editor/workspace/EditorSettings.h"
#include "host/core/Context.h"
#include "host/core/Errors.h"
#include "host/scene/SceneTree.h"

namespace Vantrel {
namespace {

void PutOnLayer(Host::Node& node, int layer) {
    node.SetLayer(layer);
    for (const auto& child : node.Children()) {
        PutOnLayer(*child, layer);
    }
}

} // namespace

SnapshotCamera& SnapshotCamera::MakeSnapshotCamera(int layer) {
    // The number becomes a bit of the layer mask, and shifting a 32-bit one by 32 or more, or by a
    // negative count, is undefined.
    if (layer < 0 || layer > 31) {
        throw Host::ArgumentOutOfRangeError("layer", "layer argument must specify a valid layer between 0 and 31");
    }
    Host::Node& node = Host::Shared<Host::SceneTree>().Scene().AddChild("Snapshot Camera");
    auto& camera = node.Add<Host::Camera>(1.0f);
    camera.SetLayerMask(1U << layer);
    camera.SetEnabled(false);
    return node.Add<SnapshotCamera>(camera, layer);
}

SnapshotCamera& SnapshotCamera::MakeSnapshotCamera(const std::string& layer) {
    const auto& layers = Host::Shared<EditorSettings>().layers;
    // An unknown name becomes -1, which the range check of the other overload turns into an
    // exception.
    return MakeSnapshotCamera(layers.contains(layer) ? layers.at(layer) : -1);
}

Host::Bitmap SnapshotCamera::TakeSnapshot(Host::Color backgroundColor, int width, int height) {
    return _camera.Render(width, height, backgroundColor);
}

Host::Node& SnapshotCamera::Stage(const Host::Template& prefab, Host::Vector3 position, float rotation,
                                  Host::Vector2 scale) {
    if (!prefab) {
        throw Host::ArgumentNullError("prefab");
    }
    Host::Node& instance = GetNode().Instantiate(prefab);
    instance.SetLocalPosition(position);
    instance.SetLocalRotation(rotation);
    instance.SetLocalScale(scale);
    // The whole subtree has to move, since the camera's mask holds this one layer only.
    PutOnLayer(instance, _layer);
    return instance;
}

} // namespace Vantrel
