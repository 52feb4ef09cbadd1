#pragma once

#include "game/world/rules/WorldVocabulary.h"
#include "host/physics/Collider.h"
#include "host/tilemap/TileLayer.h"

namespace App {

/// All of a level's walls and decor.
class Wall final : public Entity {
public:
    Wall(Host::TileLayerRenderer& renderer, Host::Collider& collider) : _renderer(renderer), _collider(collider) {}

    Host::TileLayer& TileMap() const { return _renderer.Layer(); }
    /// Brings the picture and the outline up to date with the layer.
    void Refresh();

private:
    Host::TileLayerRenderer& _renderer;
    Host::Collider& _collider;
};

/// One cell of water. It is only a picture.
class Water final : public Entity {
public:
    enum class WaterSkin { Blue, Green, Fire };

    /// The body and the two waves.
    using Renderers = std::array<Host::SpriteRenderer*, 3>;
    using Sprites = std::array<Host::Sprite, 3>;

    /// The sprites are by `WaterSkin`.
    Water(const Renderers& renderers, std::array<Sprites, 3> sprites)
        : _renderers(renderers), _sprites(std::move(sprites)) {}

    void SetSkin(WaterSkin skin);
    /// Static water fills its cell; the other kind is the surface, with waves.
    void SetStatic(bool isStatic);

private:
    Renderers _renderers;
    std::array<Sprites, 3> _sprites;
};

/// The gate at the finish line.
class Prismarc final : public Entity {};

} // namespace App
