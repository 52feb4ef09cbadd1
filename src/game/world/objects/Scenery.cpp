/*
 * Brings a level's wall layer into the picture and the collider, and sets how a cell of water
 * looks.
 */
#include "game/world/objects/Scenery.h"

#include "game/world/rules/TileType.h"

namespace App {

void Wall::Refresh() {
    const Host::TileLayer& layer = TileMap();
    _renderer.Refresh();
    // The bounds name the last cell, hence the + 1: a maxX of 9 makes 10 columns. Decor shares the
    // layer but fails the wall test, so it is drawn without being solid.
    _collider.SetShape(
        Host::Shape::Cells(layer.GetBounds().maxX + 1, layer.GetBounds().maxY + 1, [&layer](int x, int y) {
            const Host::Tile tile = Host::Tile::FromWord(layer.Word(x, y));
            return !tile.IsEmpty() && MapHelper::IsWall(static_cast<TileType>(tile.id));
        }));
}

void Water::SetSkin(WaterSkin skin) {
    for (std::size_t index = 0; index < _renderers.size(); ++index) {
        _renderers[index]->SetSprite(_sprites.at(static_cast<std::size_t>(skin))[index]);
    }
}

void Water::SetStatic(bool isStatic) {
    // Surface water has its body at half height and shows both waves; static water hides them.
    _renderers[0]->GetNode().SetLocalScale({1, isStatic ? 1 : 0.5f});
    _renderers[1]->GetNode().SetActive(!isStatic);
    _renderers[2]->GetNode().SetActive(!isStatic);
}

} // namespace App
