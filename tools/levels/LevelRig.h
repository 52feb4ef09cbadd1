#pragma once

#include "game/world/hero/Character.h"
#include "game/world/view/LevelView.h"
#include "host/app/Pilot.h"

namespace Testing {

/// One level of the real world, played through the five keys, with a new player's save and without the
/// screens around it. It needs no test framework.
class LevelRig : public Host::Pilot {
public:
    /// One of the game's levels, counting from 0.
    explicit LevelRig(int level, Host::Options options = {.isHeadless = true});

    /// A level drawn as rows of letters, top row first: `#` is ground, `@` the hero, and the legend gives the rest.
    /// It counts as the first level, so the hero has a shield and ten bullets.
    LevelRig(const std::vector<std::string>& rows, const std::map<char, App::TileType>& legend);
    /// A level painted tile by tile, on a layer with the maps' tileset. It counts as the first level.
    explicit LevelRig(const std::function<void(Host::TileLayer& layer)>& paint);

    App::LevelView& View() const { return *_view; }
    /// Null while he is not in the level.
    App::Character* Hero() const;
    Host::Vector2 HeroPosition() const { return _view->CharacterManager().Position().Xy(); }
    App::IBoosterManager& Stock() const { return _view->CharacterManager().BoosterManager(); }
    int Count(App::BoosterType type) const { return Stock().GetStackableBooster(type); }

    template <class T>
    const std::vector<T*>& All() const {
        return _view->EntityManager().FindEntities<T>();
    }

    /// Those played since the last call.
    static std::vector<App::Audio> TakeSounds();

    /// Puts the hero's feet there, and leaves his velocity as it is.
    void Place(Host::Vector2 position) const { _view->CharacterManager().SetPosition(WithDepth(position)); }
    /// Holds a key for some seconds and lets it go.
    void Hold(Host::Key key, float seconds);

private:
    void Load(int level);

    Host::Handle<App::LevelView> _view;
};

} // namespace Testing
