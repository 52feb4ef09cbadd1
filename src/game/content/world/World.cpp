#include "game/content/world/World.h"

#include "engine/entity/EntityFactory.h"
#include "game/content/world/Backdrop.h"
#include "game/content/world/Pieces.h"
#include "host/core/Parse.h"
#include "host/physics/Physics.h"
#include "host/scene/Resources.h"

#include <fmt/core.h>

namespace App::Content {
namespace {

/// Cells a second squared, a cell being a metre. A body's gravity scale multiplies it; the hero's is 4.
constexpr float Gravity = 9.81f;
/// Cells from the bottom of the view to its top.
constexpr float ViewHeight = 12.5f;
constexpr float MaxTimeStep = 1.0f / 60;
constexpr float MinTimeStep = 1.0f / 240;
/// Cells and seconds. It keeps a boss half a cell inside the view, and the hero's feet 2.5 cells from its sides and
/// 4.5 from its top and bottom, clear of the counters.
constexpr Host::FollowCamera::Feel CameraFeel{.lag = {0.12f, 0.16f},
                                              .lead = {2, 3},
                                              .slack = {0.4f, 1.8f},
                                              .headroom = 4,
                                              .footing = 2,
                                              .clearance = 3,
                                              .pace = 40,
                                              .stretch = 1.6f,
                                              .drop = 2,
                                              .sightMargin = 0.5f,
                                              .targetMargin = {2.5f, 4.5f}};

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
        levelMap->levelConfigs.emplace_back(
            [number] { return ReadLevel(Host::TiledMap::Load(fmt::format("levels/{:02}.tmx", number))); });
    }
    return levelMap;
}

std::shared_ptr<Vantrel::EntityFactory> CreateEntityFactory() {
    Prefabs prefabs;
    for (const auto add : {AddHeroPrefabs, AddEnemyPrefabs, AddObjectPrefabs, AddEffectPrefabs}) {
        add(prefabs);
    }
    return std::make_shared<Vantrel::EntityFactory>(std::move(prefabs));
}

} // namespace

void InstallWorld() {
    Shared<Host::Resources>().RegisterAsset<LevelMap>(LevelMap::Path, CreateLevelMap);
    auto& physics = Shared<Host::Physics>();
    physics.SetGravity({0, -Gravity});
    for (const auto& [a, b] : MeetingLayers) {
        physics.LetMeet(a, b);
    }
}

LevelView& AddLevelView(Node& parent) {
    Node& cameraNode = parent.AddChild("Camera");
    auto& camera = cameraNode.Add<Host::FollowCamera>(cameraNode.Add<Host::Camera>(ViewHeight / 2), CameraFeel);
    return parent.AddChild("Level").Add<LevelView>(
        LevelView::View{.configManager = std::make_shared<DefaultConfigManager>(MinTimeStep, MaxTimeStep, true),
                        .entityCreator = CreateEntityFactory(),
                        .camera = camera,
                        .background = AddBackdrop(camera)});
}

LevelConfig ReadLevel(Host::TiledMap map) {
    const std::string weather = map.properties["weather"];
    LevelConfig config{.duration = static_cast<float>(ReadNumber(map, "duration", 1, 3600)),
                       .music = static_cast<Audio>(ReadNumber(map, "music", 1, 3)),
                       .hasSnow = weather == "snow",
                       .hasFire = weather == "sparks",
                       .hasFallingLeaf = weather == "leaves"};
    if (!weather.empty() && !config.hasSnow && !config.hasFire && !config.hasFallingLeaf) {
        throw Host::FileError(map.file, fmt::format("the weather \"{}\" is unknown", weather));
    }
    if (map.layers.empty()) {
        throw Host::FileError(map.file, "there is no tile layer");
    }
    for (std::size_t layer = 0; layer < ParallaxBackground::MaxBackground; ++layer) {
        config.bg.emplace_back(fmt::format("backdrops/{}/{}", map.properties["backdrop"], layer));
    }
    config.tileMap.tilesetOffset.data = {{map.layers.front().GetTileset(), 0}};
    config.tileMap.tilemaps = std::move(map.layers);
    return config;
}

} // namespace App::Content
