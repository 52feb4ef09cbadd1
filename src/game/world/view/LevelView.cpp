/*
 * Runs one level from loading to its end: the configuration is fetched, the old world is torn
 * down, and the map is parsed into entities that the frame loop then advances. The services behind
 * this are built once, on first use, and shared through the service locator. A state value decides
 * what a frame does: time counts while playing, and a short wait runs between completion and its
 * announcement. Progress, health and failure go out to observers as events. A configuration must
 * be loaded before the level is reset, and frames do nothing until then.
 */
#include "game/world/view/LevelView.h"

#include "engine/activities/Activities.h"
#include "engine/entity/EntityManager.h"
#include "game/common/Constant.h"
#include "game/world/enemies/Enemy.h"
#include "game/world/hero/Character.h"
#include "game/world/hero/CharacterManager.h"
#include "game/world/map/MapManager.h"
#include "game/world/map/MapParser.h"
#include "host/scene/Resources.h"
#include "runtime/schedule/ScheduleManager.h"

namespace App {
namespace {

constexpr float BossDeathSeconds = 2;

} // namespace

// Zero also stands for no level loaded, so OnFrame leaves before it reads this and takes no
// timeout from it. A limit of 60 with 60 extra and 70 elapsed gives 50.
float LevelView::RemainingTime() const {
    return _levelConfig ? std::max(0.0f, _levelConfig->duration + _extraTime - _elapsed) : 0;
}

Task<> LevelView::LoadLevel(int level) {
    _level = level;
    const auto levelMap = co_await Shared<Host::Resources>().LoadAsync<LevelMap>(LevelMap::Path);
    const auto& configs = levelMap->levelConfigs;
    // A negative level has to be refused here, because the conversion to size_t below would turn
    // it into a huge index and pick the last level.
    if (level < 0 || configs.empty()) {
        throw Host::ArgumentOutOfRangeError("level");
    }
    // Levels past the end replay the last one: with 3 entries, level 5 takes index 2, while _level
    // stays 5.
    _levelConfig = configs[std::min<std::size_t>(configs.size() - 1, level)]();
    ResetLevel();
}

void LevelView::ResetLevel() {
    const LevelConfig& config = GetLevelConfig();
    DestroyLevel();
    _view.background.SetBackground(config.bg);
    _view.background.SetHasFire(config.hasFire);
    _view.background.SetHasSnow(config.hasSnow);
    _view.background.SetHasFallingLeaf(config.hasFallingLeaf);

    Vantrel::TileManager tiles(config.tileMap);
    MapManager().SetSize(tiles.Width(), tiles.Height());
    MapParser parser;
    Vantrel::Process(parser, _serviceLocator, tiles);
    Services().stateManager->ResetState();
    CharacterManager().Push();
    // The framing follows only once the hero has been pushed into the rebuilt world; the cut then
    // skips the paced travel from the old view.
    _framing->Follow();
    _framing->Cut();
    FillStock();
    _state = State::Playing;
    _elapsed = 0;
}

// After a timeout he keeps his hearts and gains one, so 2 become 3; after any other failure he has
// exactly 1. The elapsed time is not wound back: the limit grows by the level's duration instead.
void LevelView::Revive(FailReason reason) {
    _state = State::Playing;
    IBoosterManager& stock = CharacterManager().BoosterManager();
    int hearts = 1;
    if (reason == FailReason::Timeout) {
        _extraTime += GetLevelConfig().duration;
        hearts += stock.GetStackableBooster(BoosterType::Heart);
    }
    stock.SetStackableBooster(BoosterType::Heart, hearts);
    CharacterManager().Push();
    Services().stateManager->Revive();
    _framing->Follow();
}

// Takes a shield from the level's stock first and from the shop's only when that is empty. With
// neither, it returns before any invincibility is given.
void LevelView::UseShield() {
    IBoosterManager& stock = CharacterManager().BoosterManager();
    if (const int shields = stock.GetStackableBooster(BoosterType::Shield); shields > 0) {
        stock.SetStackableBooster(BoosterType::Shield, shields - 1);
    } else if (_view.shopBoosterManager->CountBooster(BoosterType::Shield) > 0) {
        _view.shopBoosterManager->UseBooster(BoosterType::Shield, 1);
    } else {
        return;
    }
    CharacterManager().EnableInvincible(Constant::SHIELD_TIME);
}

const LevelView::LevelServices& LevelView::Services() {
    if (_services) {
        return *_services;
    }
    // The names bind to the fields of LevelServices by position, so a change in their order there
    // must be made here too.
    auto& [entities, schedule, map, character, state, enemies] = _services.emplace();
    auto pool = std::make_unique<Vantrel::PoolManager>(AddView(_view.entityCreator, GetNode()));
    entities = std::make_shared<Vantrel::EntityManager>(
        _serviceLocator, std::move(pool), _view.configManager->MaxTimeStep(), _view.configManager->MinTimeStep());
    schedule = std::make_shared<Vantrel::ScheduleManager>();
    map = std::make_shared<DefaultMapManager>(entities, *schedule);
    character = std::make_shared<DefaultCharacterManager>(entities, map, GetNode());
    state = std::make_shared<DefaultStateManager>(_serviceLocator, character);
    enemies = std::make_shared<DefaultEnemyManager>(character, map, schedule);
    for (const auto& service : std::initializer_list<std::shared_ptr<Vantrel::IService>>{
             _view.configManager, entities, schedule, map, character, state, enemies}) {
        _serviceLocator.Provide(service);
    }
    // Framing keeps references to these objects, so it relies on _services to keep them alive.
    _framing.emplace(
        Framing::Parts{.camera = _view.camera, .entities = *entities, .map = *map, .characters = *character});
    _matters.emplace(WhatMatters::Parts{.entities = *entities, .map = *map, .characters = *character});
    return *_services;
}

void LevelView::OnCreate() {
    IEntityManager& entities = EntityManager();
    entities.AddActivity(std::make_unique<Vantrel::ScheduleActivity>(Services().scheduleManager));
    entities.AddActivity(std::make_unique<Vantrel::InputActivity>(std::move(_inputActions)));
    entities.AddActivity(std::make_unique<Vantrel::UpdateActivity>(entities));
    entities.AddActivity(std::make_unique<Vantrel::Physics2DActivity>());

    const auto onFailed = [this](FailReason reason) {
        _state = State::Failed;
        DispatchEvent(&LevelObserver::LevelFailed, reason);
    };
    _handle.AddObserver(*Services().stateManager,
                        {.CoinCollected = [this] { DispatchEvent(&LevelObserver::CoinCollected); },
                         .Completed = [this] { OnCompleted(); },
                         .Failed = onFailed});
    // The returned lambda accepts whatever arguments an observer passes and drops them, so one
    // helper serves callbacks of different signatures. It copies the callback, which outlives this
    // function.
    const auto relay = [this](auto callback) { return [this, callback](auto...) { DispatchEvent(callback); }; };
    _handle.AddObserver(CharacterManager().BoosterManager(),
                        {.OnBoosterApplied = relay(&LevelObserver::HealthChanged),
                         .OnStackedBoosterChanged = relay(&LevelObserver::HealthChanged),
                         .OnNumBulletChanged = relay(&LevelObserver::NumBulletChanged)});
}

void LevelView::OnFrame(float delta) {
    if (IsPaused() || !_levelConfig) {
        return;
    }
    EntityManager().ProcessUpdate(delta);
    _framing->Watch();
    if (_state == State::Completing) {
        _completeTime -= delta;
        if (_completeTime <= 0) {
            // The state changes before the event goes out, so the next frame cannot announce the
            // completion again.
            _state = State::Completed;
            DispatchEvent(&LevelObserver::LevelCompleted);
        }
    } else if (_state == State::Playing) {
        _elapsed += delta;
    }
    if (RemainingTime() <= 0) {
        Services().stateManager->Fail(FailReason::Timeout);
    }
}

void LevelView::OnCompleted() {
    _state = State::Completing;
    // Replaying an earlier level leaves progress alone: finishing level 3 while the current one is
    // 5 changes nothing.
    if (_level == _view.levelService->CurrentLevel()) {
        _view.levelService->SetCurrentLevel(_level + 1);
    }
    _completeTime = EnemyManager().BossSkin() ? BossDeathSeconds : 0;
}

void LevelView::DestroyLevel() {
    // The loop walks a copy, so it holds even if a kill changes the manager's own list. The newest
    // entries in it go first.
    const std::vector<Entity*> entities = EntityManager().Entities();
    for (auto entity = entities.rbegin(); entity != entities.rend(); ++entity) {
        if (auto* enemy = dynamic_cast<Enemy*>(*entity)) {
            enemy->SetCanDropBooster(false);
        }
        (*entity)->Kill();
    }
    MapManager().Clear();
    Services().stateManager->ResetState();
}

// Counts are set, not added, so later steps win: configured boosters, then the gifts of level 0,
// then no stars, then the outfit's rewards, which can bring stars back.
void LevelView::FillStock() {
    IBoosterManager& stock = CharacterManager().BoosterManager();
    for (const auto& [type, count] : _view.configManager->InitialBoosters()) {
        stock.SetStackableBooster(type, count);
        if (type == BoosterType::Default) {
            stock.ApplyBooster(type);
        }
    }
    if (_level == 0) {
        stock.SetStackableBooster(BoosterType::Shield, Constant::REWARD_SHIELD_LEVEL_0);
        stock.SetStackableBooster(BoosterType::Default, Constant::REWARD_BONE_LEVEL_0);
    }
    stock.SetStackableBooster(BoosterType::Star, 0);
    const SkinInfo outfit = _view.characterSkinManager->GetInfo(_view.characterSkinManager->CurrentSkin());
    for (const auto& [type, count] : outfit.rewardBoosters) {
        stock.SetStackableBooster(type, count);
    }
}

} // namespace App
