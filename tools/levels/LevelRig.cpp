/*
 * Runs a single level of the game's world with a recording audio service and none of the screens
 * around it. The constructors start the Pilot with Install, which provides the services, and then
 * call Load, which builds the view and loads a level into it. A drawn level takes one more step in
 * between: its map replaces the game's list of levels and is loaded as level 0.
 */
#include "levels/LevelRig.h"

#include "game/content/world/World.h"
#include "game/progress/DefaultProgress.h"
#include "game/world/hero/HeroControls.h"
#include "host/scene/Resources.h"
#include "host/scene/SceneTree.h"

namespace Testing {
namespace {

using namespace App;

// Notes the sounds asked for instead of playing them, in order, until TakeSounds empties the list.
struct Listener final : Vantrel::NullAudioManager {
    void PlaySound(Vantrel::AudioId id, float) override { sounds.push_back(static_cast<Audio>(id.Value())); }

    std::vector<Audio> sounds;
};

template <class Service>
void ProvideSaved() {
    const auto service = std::make_shared<Service>(std::make_shared<Vantrel::JsonDataManager>());
    // Waits for the service to finish initializing before anyone can resolve it.
    service->Initialize().Result();
    Vantrel::ServiceLocator::Instance().Provide(service);
}

void Install() {
    Vantrel::ServiceLocator::Instance().Provide(std::make_shared<Listener>());
    ProvideSaved<DefaultLevelService>();
    ProvideSaved<DefaultShopBoosterManager>();
    ProvideSaved<DefaultCharacterSkinManager>();
    Content::InstallWorld();
}

void BuildScene(Node& node) {
    LevelView& view = Content::AddLevelView(node);
    // One trigger stands in for all five on-screen buttons, since the rig plays with keys.
    auto& pad = node.Add<Host::EventTrigger>();
    view.SetInputActions(
        CreateHeroControls({pad, pad, pad, pad, pad}, view.CharacterManager(), [&view] { view.UseShield(); }));
}

void Paint(Host::TileLayer& layer, const std::vector<std::string>& rows, std::map<char, TileType> legend) {
    // The legend is a copy, so the caller's stays as it was. Insert leaves existing entries alone,
    // so a legend with its own '#' or '@' keeps it.
    legend.insert({{'#', TileType::Wall_3}, {'@', TileType::CharacterSpawn}});
    for (int y = 0; y < std::ssize(rows); ++y) {
        // The rows come top first, but y counts upwards: of three rows, y = 0 reads rows[2].
        const std::string& row = rows[rows.size() - 1 - y];
        for (int x = 0; x < std::ssize(row); ++x) {
            if (row[x] != ' ') {
                // A letter missing from the legend makes at() throw; a space leaves the cell
                // empty.
                layer.SetWord(x, y, Host::Tile{.id = static_cast<int>(legend.at(row[x]))}.Word());
            }
        }
    }
    // Room overhead: a map ends at its highest tile.
    layer.SetWord(0, static_cast<int>(rows.size()) + 8,
                  Host::Tile{.id = static_cast<int>(TileType::Support_Editor_150)}.Word());
}

Host::TiledMap Draw(const std::function<void(Host::TileLayer&)>& paint) {
    Host::TileLayer layer(Host::TiledMap::LoadTileset("levels/tiles.tsx"));
    paint(layer);
    return {.properties = {{"duration", "60"}, {"music", "3"}, {"backdrop", "forest"}}, .layers = {layer}};
}

} // namespace

LevelRig::LevelRig(int level, Host::Options options) : Pilot(Install, std::move(options)) {
    Load(level);
}

LevelRig::LevelRig(const std::vector<std::string>& rows, const std::map<char, TileType>& legend)
    : LevelRig([&](Host::TileLayer& layer) { Paint(layer, rows, legend); }) {}

LevelRig::LevelRig(const std::function<void(Host::TileLayer& layer)>& paint) : Pilot(Install) {
    const auto levelMap = Shared<Host::Resources>().Load<LevelMap>(LevelMap::Path);
    // Must come before Load(0), which would otherwise open the game's own first level. The map is
    // painted once, here, and the closure keeps it.
    levelMap->levelConfigs = {[map = Draw(paint)] { return Content::ReadLevel(map); }};
    Load(0);
}

Character* LevelRig::Hero() const {
    return static_cast<Character*>(_view->CharacterManager().GetCharacter());
}

std::vector<Audio> LevelRig::TakeSounds() {
    const auto audio = Vantrel::ServiceLocator::Instance().Resolve<IAudioManager>();
    // Hands over the list and leaves an empty one. The cast holds because Install provides a
    // Listener as the audio service.
    return std::exchange(static_cast<Listener&>(*audio).sounds, {});
}

void LevelRig::Hold(Host::Key key, float seconds) {
    SetKey(key, true);
    RunSeconds(seconds);
    SetKey(key, false);
}

// The loading task is started first, then frames are run for it to advance, and only then is its
// result taken.
void LevelRig::Load(int level) {
    _view = Shared<Host::SceneTree>().Scene().Instantiate(BuildScene).FindBelow<LevelView>();
    const Task<> loaded = _view->LoadLevel(level);
    RunFrames();
    loaded.Result();
}

} // namespace Testing
