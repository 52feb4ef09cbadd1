/*
 * Parses the input as a tile map, makes it the only level of the shared level map, loads it in a
 * lasting rig and walks the hero to the right for a moment.
 */
#include "Target.h"
#include "game/content/world/World.h"
#include "host/scene/Resources.h"
#include "levels/LevelRig.h"

namespace {

/// Reads a map, builds its level and plays the first moments.
class LevelTarget final : public Target {
    void Read(std::string_view input) override {
        const App::LevelConfig config = App::Content::ReadLevel(Host::TiledMap::Parse(input, "levels/fuzzed.tmx"));
        _levelMap->levelConfigs = {[config] { return config; }};
        const Host::Task<> loaded = _rig.View().LoadLevel(0);
        _rig.RunFrames();
        loaded.Result();
        _rig.Hold(Host::Key::RightArrow, 0.2f);
    }

    // Declared first, so the rig is up before the level map is loaded and goes only after the map
    // is released.
    Testing::LevelRig _rig{0};
    std::shared_ptr<App::LevelMap> _levelMap = Host::Shared<Host::Resources>().Load<App::LevelMap>(App::LevelMap::Path);
};

} // namespace

std::unique_ptr<Target> Target::Create() {
    return std::make_unique<LevelTarget>();
}
