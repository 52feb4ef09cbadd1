/*
 * Holds the small building steps that the prefab builders share. Most add a child node and return
 * the component that the caller goes on to use; MakeSolid works on the given node itself.
 */
#include "game/content/world/Pieces.h"

namespace App::Content {

// An empty path gives an empty sprite, for pictures whose sprite is chosen later, such as the
// water's.
Host::SpriteRenderer& AddPicture(Node& parent, std::string_view path, float depth) {
    return parent.AddChild("Picture", {0, 0, depth}).Add<Host::SpriteRenderer>(path.empty() ? Sprite() : Sprite(path));
}

SkeletonAnimHelper& AddSkeleton(Node& parent, const std::string& path, float depth) {
    Node& node = parent.AddChild("Skeleton", {0, 0, depth});
    auto& skeleton = node.Add<Host::Skeleton>(path);
    node.Add<Host::SkeletonRenderer>(skeleton);
    return node.Add<SkeletonAnimHelper>(skeleton);
}

TriggerEntity& AddSensor(Node& parent, int layer, Shape shape) {
    Node& node = parent.AddChild("Sensor");
    node.SetLayer(layer);
    node.Add<Host::Collider>(std::move(shape), Host::Collider::Kind::Trigger);
    return node.Add<TriggerEntity>();
}

Host::ParticleSystem& AddParticles(Node& parent, Host::ParticleSettings settings, Vector3 place) {
    return parent.AddChild("Particles", place).Add<Host::ParticleSystem>(std::move(settings));
}

Host::Collider& MakeSolid(Node& node, int layer, BodyType type, Shape shape, float gravityScale) {
    node.SetLayer(layer);
    node.Add<Host::Body>(type, gravityScale);
    return node.Add<Host::Collider>(std::move(shape), Host::Collider::Kind::Solid);
}

Host::ParticleColor FadingOut() {
    return {.mode = Host::ParticleColor::Mode::Gradient,
            .gradients = {Host::Gradient{.alphaKeys = {{0.6f, 1}, {1, 0}}}}};
}

} // namespace App::Content
