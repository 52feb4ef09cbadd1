/*
 * Hangs the picture layers and the three weather bands under the camera's node, so that they
 * travel with the view. Each time the camera signals a move, Arrange refits the sky and shifts the
 * other layers against the camera's travel. The weathers start inactive, and the returned
 * component is handed both the layers and the bands.
 */
#include "game/content/world/Backdrop.h"

#include "game/content/world/Pieces.h"

namespace App::Content {
namespace {

using Layers = std::array<Host::SpriteRenderer*, ParallaxBackground::MaxBackground>;

constexpr float BackdropUnitsPerCell = 64;
/// How much of the camera's travel each layer seems to make.
constexpr std::array<float, ParallaxBackground::MaxBackground> Parallax{0, 0.08f, 0.2f, 0.4f};
/// Wider than the widest view.
constexpr float WeatherWidth = 32;

void Arrange(const Layers& layers, const Rect& view) {
    const Vector2 sky = layers[0]->GetSprite().Size();
    // The larger ratio makes the sky cover the view undistorted: a 10 by 10 sky in a 16 by 9 view
    // grows by 1.6 to 16 by 16. An empty sprite is skipped, since its zero size would be a
    // divisor.
    if (sky != Vector2{}) {
        layers[0]->SetSize(sky * std::max(view.width / sky.x, view.height / sky.y));
    }
    for (std::size_t index = 1; index < layers.size(); ++index) {
        Host::SpriteRenderer& layer = *layers[index];
        // A layer 5 high in a view 9 high gets y = -2, which levels their bottom edges; with a
        // parallax of 0.4, a view whose lower edge is at height 5 sinks it by 2 more.
        layer.SetSize(layer.GetSprite().Size() / BackdropUnitsPerCell);
        // It stands on the bottom of the view, and sinks as the camera climbs.
        const Vector2 place = Vector2{0, (layer.Size().y - view.height) / 2} - view.Min() * Parallax[index];
        layer.GetNode().SetLocalPosition(WithDepth(place, layer.GetNode().LocalPosition().z));
    }
}

/// A band of particles that cross the view from the height `from`.
Node& AddWeather(Node& parent, std::string_view picture, float rate, float from,
                 Host::ParticleSettings::Range direction) {
    Host::ParticleSettings settings{.sprite = Sprite(picture),
                                    .rate = rate,
                                    .area = Rect::Around({0, from}, {WeatherWidth, 6}),
                                    .lifetime = {7, 10},
                                    .speed = {1, 2},
                                    .direction = direction,
                                    .scale = {0.55f, 1},
                                    .spin = {-90, 90},
                                    .wrapWidth = WeatherWidth,
                                    .colorOverLife = FadingOut()};
    // These keys replace those of the single gradient from FadingOut: a flake that lives 10
    // seconds fades in during the first and begins to fade out after the seventh.
    settings.colorOverLife->gradients[0].alphaKeys = {{0, 0}, {0.1f, 0.85f}, {0.7f, 0.85f}, {1, 0}};
    Node& node = AddParticles(parent, std::move(settings), {0, 0, Depth::Weather}).GetNode();
    node.SetActive(false);
    return node;
}

} // namespace

ParallaxBackground& AddBackdrop(Host::FollowCamera& camera) {
    Node& node = camera.GetNode().AddChild("Backdrop");
    Layers layers{};
    for (std::size_t index = 0; index < layers.size(); ++index) {
        layers[index] = &AddPicture(node, {}, Depth::Sky - static_cast<float>(index));
        layers[index]->SetRepeating(index > 0);
    }
    // The handler copies the pointers, since the local array is gone by the time the camera moves.
    camera.Moved.Connect(node, [layers, &camera] { Arrange(layers, camera.GetCamera().View()); });
    return node.Add<ParallaxBackground>(ParallaxBackground::View{
        .bg = layers,
        .snowLayer = AddWeather(node, "effects/snowflake", 11, 6, {245, 280}),
        .fireLayer = AddWeather(node, "effects/spark", 6, -6, {70, 115}),
        .fallingLeafLayer = AddWeather(node, "effects/leaf", 2.5f, 6, {220, 265}),
    });
}

} // namespace App::Content
