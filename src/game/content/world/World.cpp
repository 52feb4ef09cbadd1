/*
 * Prepares what a level runs on and turns a Tiled map into a LevelConfig. InstallWorld registers
 * the level list and sets gravity and the layer pairs that may meet, while AddLevelView builds the
 * camera, the backdrop and the level's view under one parent. The level list holds a function per
 * level that loads the map and passes it to ReadLevel. That checks the properties and tiles and
 * throws a FileError at the first problem, so a config comes back only for a map that passed.
 */
#include "game/content/world/World.h"

#include "engine/entity/EntityFactory.h"
#include "game/content/world/Backdrop.h"
#include "game/content/world/Pieces.h"
#include "game/world/rules/TileType.h"
#include "host/core/Parse.h"
#include "host/physics/Physics.h"
#include "host/scene/Resources.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

namespace App::Content {
namespace {

/// Cells a second squared, a cell being a metre. A body's gravity scale multiplies it; the hero's is 4.
constexpr float Gravity = 9.81f;
constexpr float MaxTimeStep = 1.0f / 60;
constexpr float MinTimeStep = 1.0f / 240;
/// Seconds that the view trails its goal by, sideways and upright.
constexpr Host::FollowCamera::Feel CameraFeel{.lag = {0.12f, 0.16f}};

// The hero's body is paired with walls alone, so enemies never push him; he meets them through his
// feet, hurtbox and sensor. A projectile on the dead layer still meets walls but no longer an
// enemy's hurtbox. A new kind of sensor needs its pair in this table.
constexpr std::array<std::pair<int, int>, 11> MeetingLayers{{
    {Layer::Wall, Layer::HeroBody},
    {Layer::Wall, Layer::Normal},
    {Layer::Wall, Layer::HeroProjectile},
    {Layer::Wall, Layer::DeadHeroProjectile},
    {Layer::HeroFeet, Layer::EnemyHead},
    {Layer::HeroHurtbox, Layer::EnemyHurtbox},
    {Layer::HeroSensor, Layer::Hazard},
    {Layer::HeroSensor, Layer::Pickup},
    {Layer::HeroSensor, Layer::BlockFlank},
    {Layer::HeroCrown, Layer::BlockUnderside},
    {Layer::HeroProjectile, Layer::EnemyHurtbox},
}};

/// The one that the tile ids of `TileType` are those of.
constexpr std::string_view GameTileset = "levels/tiles.tsx";
/// Folders of `art/backdrops/`.
constexpr std::array<std::string_view, 6> Backdrops{"forest", "jungle", "volcano", "candy", "ice", "desert"};

bool IsDecor(TileType type) {
    return std::ranges::find(MapHelper::GetDecors(), type) != MapHelper::GetDecors().end();
}

/// Raises a `FileError` for tiles that the level would not show or play as the editor shows them. Decor is drawn
/// with its flips, and a wall with its two flips exchanged, which keeps its turns and loses its mirrorings; what a
/// marker stands for is placed upright. A level has one hero start.
void CheckTiles(const Host::TiledMap& map) {
    // The places are collected over all layers and judged after the loop, so the start may lie on
    // any layer and an error can list every one found.
    std::vector<std::string> starts;
    for (std::size_t index = 0; index < map.layers.size(); ++index) {
        const Host::TileLayer& layer = map.layers[index];
        if (const std::string& tileset = layer.GetTileset()->file; tileset != GameTileset) {
            throw Host::FileError(
                map.file, fmt::format("its tileset is {}, and a level is drawn with {} alone", tileset, GameTileset));
        }
        layer.ForEach([&](int x, int y, std::uint32_t word) {
            const Host::Tile tile = Host::Tile::FromWord(word);
            const auto type = static_cast<TileType>(tile.id);
            if (type == TileType::CharacterSpawn) {
                starts.push_back(map.Place(index, x, y));
            }
            // Both flips together make a half turn and pass; one flip alone is a mirroring and is
            // refused. A rotation does not matter for a wall.
            if (MapHelper::IsWall(type) && tile.isFlippedX != tile.isFlippedY) {
                throw Host::FileError(map.file, fmt::format("{}: wall {} is mirrored, and a wall is only turned",
                                                            map.Place(index, x, y), tile.id));
            }
            // What is neither wall nor decor is a marker for something placed upright, so any flip
            // or turn on it would be lost without notice.
            if (!MapHelper::IsWall(type) && !IsDecor(type) && (tile.isFlippedX || tile.isFlippedY || tile.isRotated)) {
                throw Host::FileError(map.file, fmt::format("{}: tile {} is flipped or turned, and what it stands for "
                                                            "is placed upright",
                                                            map.Place(index, x, y), tile.id));
            }
        });
    }
    if (starts.empty()) {
        throw Host::FileError(
            map.file, fmt::format("there is no hero start (tile {})", static_cast<int>(TileType::CharacterSpawn)));
    }
    if (starts.size() > 1) {
        throw Host::FileError(map.file, fmt::format("there are {} hero starts, and a level has one: {}", starts.size(),
                                                    fmt::join(starts, "; ")));
    }
}

// Both bounds are allowed: a duration limited to 1 and 3600 accepts 3600 and refuses 3601. A
// property that the map lacks reads as empty text, and the error then shows it as "".
int ReadNumber(Host::TiledMap& map, const std::string& name, int least, int most) {
    const std::string& text = map.properties[name];
    const std::optional<int> number = Host::ParseNumber<int>(text);
    if (!number || *number < least || *number > most) {
        throw Host::FileError(map.file, fmt::format("the property \"{}\" is \"{}\", not a whole number from {} to {}",
                                                    name, text, least, most));
    }
    return *number;
}

std::shared_ptr<LevelMap> CreateLevelMap() {
    auto levelMap = std::make_shared<LevelMap>();
    for (int number = 1; number <= LevelCount; ++number) {
        // Each entry gets a function and not a loaded level, so no map is read in this loop. The
        // number is captured by value because the loop goes on changing it. Level 1 is entry 0 and
        // reads "levels/01.tmx".
        levelMap->levelConfigs.emplace_back(
            [number] { return ReadLevel(Host::TiledMap::Load(fmt::format("levels/{:02}.tmx", number))); });
    }
    return levelMap;
}

std::shared_ptr<Vantrel::EntityFactory> CreateEntityFactory() {
    Prefabs prefabs;
    // The list compiles only while all four functions have the same signature.
    for (const auto add : {AddHeroPrefabs, AddEnemyPrefabs, AddObjectPrefabs, AddEffectPrefabs}) {
        add(prefabs);
    }
    return std::make_shared<Vantrel::EntityFactory>(std::move(prefabs));
}

} // namespace

void InstallWorld() {
    // The function itself is registered, not its result.
    Shared<Host::Resources>().RegisterAsset<LevelMap>(LevelMap::Path, CreateLevelMap);
    auto& physics = Shared<Host::Physics>();
    // Heights grow upwards, so gravity is negative.
    physics.SetGravity({0, -Gravity});
    for (const auto& [a, b] : MeetingLayers) {
        physics.LetMeet(a, b);
    }
}

// The camera comes first because the backdrop hangs under its node and listens to its moves. The
// three services are resolved during this call, so they have to be registered before it.
LevelView& AddLevelView(Node& parent) {
    Node& cameraNode = parent.AddChild("Camera");
    auto& camera =
        cameraNode.Add<Host::FollowCamera>(cameraNode.Add<Host::Camera>(Framing::ViewHeight / 2), CameraFeel);
    return parent.AddChild("Level").Add<LevelView>(
        LevelView::View{.configManager = std::make_shared<DefaultConfigManager>(MinTimeStep, MaxTimeStep, true),
                        .entityCreator = CreateEntityFactory(),
                        .camera = camera,
                        .background = AddBackdrop(camera),
                        .levelService = Vantrel::ServiceLocator::Instance().Resolve<ILevelService>(),
                        .characterSkinManager = Vantrel::ServiceLocator::Instance().Resolve<ICharacterSkinManager>(),
                        .shopBoosterManager = Vantrel::ServiceLocator::Instance().Resolve<IShopBoosterManager>()});
}

// The map is taken by value because its layers are moved out into the config at the end.
LevelConfig ReadLevel(Host::TiledMap map) {
    const std::string weather = map.properties["weather"];
    LevelConfig config{.duration = static_cast<float>(ReadNumber(map, "duration", 1, 3600)),
                       .music = static_cast<Audio>(ReadNumber(map, "music", 1, 3)),
                       .hasSnow = weather == "snow",
                       .hasFire = weather == "sparks",
                       .hasFallingLeaf = weather == "leaves"};
    // The weather is optional: an empty one leaves all three flags false, while an unknown word
    // such as "rain" is refused instead of quietly giving clear weather.
    if (!weather.empty() && !config.hasSnow && !config.hasFire && !config.hasFallingLeaf) {
        throw Host::FileError(map.file, fmt::format("the weather \"{}\" is unknown", weather));
    }
    const std::string backdrop = map.properties["backdrop"];
    if (backdrop.empty()) {
        throw Host::FileError(map.file, "the property \"backdrop\" is missing");
    }
    if (std::ranges::find(Backdrops, backdrop) == Backdrops.end()) {
        throw Host::FileError(map.file, fmt::format("the backdrop \"{}\" is unknown", backdrop));
    }
    // This has to come before the use of `front()` below, which needs at least one layer.
    if (map.layers.empty()) {
        throw Host::FileError(map.file, "there is no tile layer");
    }
    CheckTiles(map);
    for (std::size_t layer = 0; layer < ParallaxBackground::MaxBackground; ++layer) {
        // For "forest" the names run from "backdrops/forest/0", the sky, towards the nearer
        // layers.
        config.bg.emplace_back(fmt::format("backdrops/{}/{}", backdrop, layer));
    }
    // One tileset is enough, because CheckTiles has made sure that all layers use the same file.
    // It is read before the next line moves the layers away.
    config.tileMap.tilesetOffset.data = {{map.layers.front().GetTileset(), 0}};
    config.tileMap.tilemaps = std::move(map.layers);
    return config;
}

} // namespace App::Content
