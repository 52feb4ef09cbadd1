#pragma once

#include "host/core/ScopeExit.h"
#include "host/render/Camera.h"

namespace Vantrel {

/// Takes pictures of one layer off screen. It sees two world units of height.
class SnapshotCamera final : public Host::Component {
public:
    SnapshotCamera(Host::Camera& camera, int layer) : _camera(camera), _layer(layer) {}

    /// On a new node of the scene, which the caller destroys.
    static SnapshotCamera& MakeSnapshotCamera(int layer);
    /// By a layer name of the tooling's settings.
    static SnapshotCamera& MakeSnapshotCamera(const std::string& layer);

    Host::Bitmap TakeSnapshot(Host::Color backgroundColor, int width, int height);

    /// Builds the template for this one picture, and first hands its `T` to `initializer`. The position is from
    /// the camera; the rotation is in degrees.
    template <std::derived_from<Host::Component> T>
    Host::Bitmap TakePrefabSnapshot(const Host::Template& prefab, const std::function<void(T&)>& initializer,
                                    Host::Color backgroundColor, Host::Vector3 position, float rotation,
                                    Host::Vector2 scale, int width, int height) {
        Host::Node& instance = Stage(prefab, position, rotation, scale);
        const Host::ScopeExit remove([&instance] {
            // Destruction waits for the end of the frame, and the next picture may come sooner.
            instance.SetActive(false);
            instance.Destroy();
        });
        initializer(instance.Get<T>());
        return TakeSnapshot(backgroundColor, width, height);
    }

private:
    Host::Node& Stage(const Host::Template& prefab, Host::Vector3 position, float rotation, Host::Vector2 scale);

    Host::Camera& _camera;
    int _layer;
};

} // namespace Vantrel
