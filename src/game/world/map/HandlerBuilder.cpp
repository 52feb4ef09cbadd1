/*
 * Builds the list of handlers that turn a map's tiles into entities, recorded blocks and drawn
 * walls and decor. Each Add method appends a pair of tile filter and handler, so the list keeps
 * the order of the calls, and returns the builder for chaining. When a handler runs, CellHandler
 * wraps the tile and its grid place in a Cell, through which the callback finds managers, works
 * out positions and spawns things. AddTable serves groups of tiles that differ only in a value.
 * Decor skips Cell and goes to a tilemap handler.
 */
#include "game/world/map/HandlerBuilder.h"

#include "game/common/Constant.h"
#include "game/common/Lookup.h"
#include "game/world/enemies/Enemy.h"
#include "game/world/enemies/EnemyCatalogue.h"
#include "game/world/objects/Blocks.h"
#include "game/world/objects/Hazards.h"
#include "game/world/objects/Pickups.h"
#include "game/world/objects/Platforms.h"
#include "game/world/objects/Scenery.h"

namespace App {
namespace {

using enum TileType;

/// Places within a cell.
constexpr Vector3 Foot{0.5f, 0, 0};
constexpr Vector3 Middle{0.5f, 0.5f, 0};
// Added to an offset, it shifts a thing by -0.01 in depth. Water subtracts it and so lies at
// +0.01, on the other side of whatever stands at depth 0.
constexpr Vector3 InFront{0, 0, -0.01f};

// The platform's position is read here as the base of its path, so it must already stand in its
// place.
MovablePlatform::Config CreateConfig(const MovablePlatform& platform, PlatformSkin skin) {
    using enum PlatformSkin;
    constexpr float Travel = 4;
    if (skin == Wood || skin == Steel || skin == Chocolate || skin == Grass) {
        return {skin, std::make_unique<VerticalPlatformStrategy>(platform.Position(), 2, Travel)};
    }
    return {skin, std::make_unique<HorizontalPlatformStrategy>(platform.Position(), Travel)};
}

} // namespace

// One tile during one call of its handler. It holds references to the locator and the tile, so a
// callback must not keep it for later.
struct HandlerBuilder::Cell {
    TileType Type() const { return static_cast<TileType>(tile.tileId); }
    // The offset counts from the cell's corner: cell (12, 3) with Foot gives (12.5, 3, 0).
    Vector3 At(Vector3 offset) const { return Vector3{static_cast<float>(x), static_cast<float>(y)} + offset; }

    // The initializer is a reference to a callable and does not own it. Callers pass temporary
    // lambdas that capture locals, so it may only be used until this call returns.
    template <class T>
    T& Create(Vector3 offset, Vantrel::FunctionRef<void(T&)> initializer = [](T&) {}) const {
        return Spawn<T>(*locator.Resolve<IEntityManager>(), At(offset), initializer);
    }

    // Enters the block in the map with its entity, so that a lookup of this cell finds both the
    // tile type and the block.
    void Record(Entity& block) const { locator.Resolve<IMapManager>()->SetTile(x, y, Type(), &block); }

    Vantrel::IServiceLocator& locator;
    const Vantrel::TileData& tile;
    int x;
    int y;
};

// Adapts a plain callback to the tile handler interface, so that each kind of tile needs only a
// function and no class of its own.
class HandlerBuilder::CellHandler final : public Vantrel::ITileHandler {
public:
    explicit CellHandler(std::function<void(const Cell&)> handle) : _handle(std::move(handle)) {}

    Vantrel::TileStack Handle(Vantrel::IServiceLocator& locator, const Vantrel::GridInfo& info,
                              const Vantrel::TileStack& data) override {
        // Only the first tile of the stack is read, and the stack is handed back unchanged.
        _handle({locator, *data.at(0), info.x, info.y});
        return data;
    }

private:
    std::function<void(const Cell&)> _handle;
};

HandlerBuilder& HandlerBuilder::Add(std::span<const TileType> tiles, std::function<void(const Cell&)> handle) {
    _handlers.emplace_back(Vantrel::TileFilter::Create(tiles), std::make_shared<CellHandler>(std::move(handle)));
    return *this;
}

// Registers one handler for several tiles, each with its own value. The table's keys also form the
// filter, so a tile that passes it has a row, and the lookup's value() relies on that.
template <class Value>
HandlerBuilder& HandlerBuilder::AddTable(std::vector<std::pair<TileType, Value>> table,
                                         std::function<void(const Cell&, Value)> handle) {
    // The keys are copied out first, because the table itself is moved into the handler below.
    std::vector<TileType> tiles(table.size());
    std::ranges::transform(table, tiles.begin(), &std::pair<TileType, Value>::first);
    return Add(tiles, [table = std::move(table), handle = std::move(handle)](const Cell& cell) {
        handle(cell, Lookup(table, cell.Type()).value());
    });
}

HandlerBuilder& HandlerBuilder::AddCharacterHandler() {
    // Creates no hero: the position is stored in his manager, and Push places him there. A spawn
    // tile in cell (3, 4) puts his feet at (3.5, 4).
    return Add(std::array{CharacterSpawn},
               [](const Cell& cell) { cell.locator.Resolve<ICharacterManager>()->SetPosition(cell.At(Foot)); });
}

HandlerBuilder& HandlerBuilder::AddZombieHandler() {
    std::vector<std::pair<TileType, EnemySkin>> table;
    // The rows come from the enemy catalogue, so a kind listed there gets its handler without a
    // change here.
    for (const EnemyKind& kind : AllKinds()) {
        table.emplace_back(kind.tile, kind.skin);
    }
    return AddTable<EnemySkin>(std::move(table), [](const Cell& cell, EnemySkin skin) {
        const auto enemyManager = cell.locator.Resolve<IEnemyManager>();
        // A fly trap stands on the line between the two halves of its well.
        cell.Create<Enemy>(skin == EnemySkin::VenusFlyTrap ? Vector3{} : Foot, [&](Enemy& enemy) {
            enemy.SetCanDropBooster(false);
            enemy.SetConfig(enemyManager->CreateConfig(skin));
            if (enemy.IsBoss()) {
                enemyManager->SetBossSkin(skin);
            }
        });
    });
}

HandlerBuilder& HandlerBuilder::AddTrapHandler() {
    struct Setting {
        Trap::TrapSkin skin;
        Vector3 offset;
        Trap::TypeRotate rotation;
    };
    // Offsets may reach beyond the tile's own cell. For a tile in cell (5, 2), the big circle is
    // centred on the cell's far corner at (6, 3), and the urchin sits one cell higher at (5.5,
    // 3.5).
    return AddTable<Setting>(
        {
            {Trap_49, {Trap::TrapSkin::BigCircle_49, {1, 1, 0}, Trap::TypeRotate::FullCircle}},
            {Trap_264, {Trap::TrapSkin::Steel, Foot, Trap::TypeRotate::NoneRotate}},
            {Trap_51, {Trap::TrapSkin::Urchin_51, {0.5f, 1.5f, 0}, Trap::TypeRotate::QuadCircle}},
        },
        [](const Cell& cell, Setting setting) {
            // Capturing the setting by reference is enough, since it lives until the handler
            // returns.
            cell.Create<Trap>(setting.offset, [&setting](Trap& trap) {
                trap.SetSkin(setting.skin);
                trap.SetRotate(setting.rotation);
            });
        });
}

HandlerBuilder& HandlerBuilder::AddDropBoosterHandler() {
    using enum BoosterType;
    return AddTable<BoosterType>(
        {
            {Booster_Fish_Bone_8, Default},
            {Booster_Fish_Bone_Respawn_9, Default},
            {Booster_Heart_80, Heart},
            {Booster_Shield_81, Shield},
            {Booster_Star_82, Star},
        },
        [](const Cell& cell, BoosterType type) {
            cell.Create<DropBooster>(Foot + InFront, [&](DropBooster& booster) {
                booster.SetType(type);
                // Both fish bone tiles map to the same booster type, so only the tile itself tells
                // which one gets a respawn time.
                if (cell.Type() == Booster_Fish_Bone_Respawn_9) {
                    booster.SetRespawnTime(Constant::TIME_RESPAWN_FISH_BONE_BOOSTER);
                }
            });
        });
}

HandlerBuilder& HandlerBuilder::AddGoalHandler() {
    // The empty offset puts the goal on the cell's corner, not at its middle.
    return Add(std::array{Goal_303}, [](const Cell& cell) { cell.Create<Prismarc>({}); });
}

HandlerBuilder& HandlerBuilder::AddRotatePlatformHandler() {
    using Skin = RotatePlatform::RotatePlatformSkin;
    return AddTable<Skin>(
        {{Rotate_Platform_282, Skin::Wood}, {Rotate_Platform_283, Skin::Ice}}, [](const Cell& cell, Skin skin) {
            cell.Create<RotatePlatform>(Middle + InFront, [skin](RotatePlatform& platform) { platform.SetSkin(skin); });
        });
}

HandlerBuilder& HandlerBuilder::AddMovablePlatformHandler() {
    using enum PlatformSkin;
    return AddTable<PlatformSkin>(
        {
            {Vertical_Platform_151, Wood},
            {Vertical_Platform_154, Steel},
            {Vertical_Platform_157, Forest},
            {Horizontal_Platform_161, Ice},
            {Horizontal_Platform_164, FireStone},
            {Vertical_Platform_171, Chocolate},
            {Horizontal_Platform_174, Candy},
            {Vertical_Platform_177, Grass},
            {Horizontal_Platform_181, Purple},
        },
        [](const Cell& cell, PlatformSkin skin) {
            cell.Create<MovablePlatform>(Middle + InFront, [skin](MovablePlatform& platform) {
                platform.SetConfig(CreateConfig(platform, skin));
            });
        });
}

HandlerBuilder& HandlerBuilder::AddFireballHandler() {
    using Skin = FireBall::SkinBall;
    return AddTable<Skin>({{Fireball_273, Skin::Fire}, {IceBall_294, Skin::Ice}}, [](const Cell& cell, Skin skin) {
        cell.Create<FireBall>(Middle + InFront, [skin](FireBall& ball) {
            ball.SetAttackDamage(1);
            ball.SetSkin(skin);
        });
    });
}

HandlerBuilder& HandlerBuilder::AddRotateTrapHandler() {
    return Add(std::array{Rotate_Trap_265}, [](const Cell& cell) { cell.Create<RotateTrap>(Middle + InFront); });
}

HandlerBuilder& HandlerBuilder::AddSupportHandlers() {
    // These tiles are matched and handed back, but nothing is spawned, recorded or drawn for them.
    return Add(MapHelper::GetSupportEditor(), [](const Cell&) {});
}

HandlerBuilder& HandlerBuilder::AddWaterHandler() {
    using enum Water::WaterSkin;
    struct Setting {
        Water::WaterSkin skin;
        bool isStatic;
    };
    // Flowing and static tiles share a skin and differ in the flag; the paired fire tiles give
    // identical water.
    return AddTable<Setting>(
        {
            {Water_Green_207, {Green, false}},
            {Water_Green_Static_217, {Green, true}},
            {Water_Fire_260, {Fire, false}},
            {Water_Fire_261, {Fire, false}},
            {Water_Fire_Static_270, {Fire, true}},
            {Water_Fire_Static_271, {Fire, true}},
            {Water_Blue_363, {Blue, false}},
            {Water_Blue_Static_373, {Blue, true}},
        },
        [](const Cell& cell, Setting setting) {
            cell.Create<Water>(Foot - InFront, [&setting](Water& water) {
                water.SetSkin(setting.skin);
                water.SetStatic(setting.isStatic);
            });
        });
}

HandlerBuilder& HandlerBuilder::AddMysteryBlockHandler() {
    return AddTable<bool>({{Mystery_Block_123, true}, {Mystery_Block_124, false}}, [](const Cell& cell, bool isStar) {
        // The block is created first because the map entry needs its address. Pickups and
        // platforms are not recorded this way.
        cell.Record(cell.Create<MysteryBlock>(Middle, [isStar](MysteryBlock& block) { block.SetStar(isStar); }));
    });
}

HandlerBuilder& HandlerBuilder::AddBrokenBlockHandler() {
    using BlockColor = BrokenBlock::BlockColor;
    return AddTable<BlockColor>(
        {{Broken_Block_353, BlockColor::Yellow}, {Broken_Block_354, BlockColor::Orange}},
        [](const Cell& cell, BlockColor color) {
            cell.Record(cell.Create<BrokenBlock>(Middle, [color](BrokenBlock& block) { block.SetColor(color); }));
        });
}

HandlerBuilder& HandlerBuilder::AddCollectableItemHandler() {
    return Add(std::array{Coin_0}, [](const Cell& cell) { cell.Create<Coin>(Foot + InFront); });
}

// The layer is kept by reference and must outlive the handlers.
HandlerBuilder& HandlerBuilder::AddWallHandlers(Host::TileLayer& layer, int offsetX, int offsetY) {
    return Add(MapHelper::GetWalls(), [&layer, offsetX, offsetY](const Cell& cell) {
        // Unlike decor, a wall is shown with its two flips exchanged.
        const Host::Tile written{.id = cell.tile.tileId,
                                 .isFlippedX = cell.tile.isFlippedY,
                                 .isFlippedY = cell.tile.isFlippedX,
                                 .isRotated = cell.tile.isRotated};
        layer.SetWord(cell.x + offsetX, cell.y + offsetY, written.Word());
        // The same offset is used for the picture and the map entry, so that they agree: with an
        // offset of (2, 0), cell (5, 1) is drawn and recorded at (7, 1). A wall has no entity,
        // hence the null.
        cell.locator.Resolve<IMapManager>()->SetTile(cell.x + offsetX, cell.y + offsetY, cell.Type(), nullptr);
    });
}

HandlerBuilder& HandlerBuilder::AddDecorHandlers(Host::TileLayer& layer, int offsetX, int offsetY) {
    // Added directly, since Add would wrap a callback in a CellHandler, while the tilemap handler
    // is already complete. Here too the layer must outlive the handlers.
    _handlers.emplace_back(Vantrel::TileFilter::Create(MapHelper::GetDecors()),
                           std::make_shared<Vantrel::TilemapHandler>(layer, offsetX, offsetY));
    return *this;
}

} // namespace App
