#include "game/world/view/LevelView.h"

#include "engine/activities/Activities.h"
#include "engine/entity/EntityManager.h"
#include "game/common/Constant.h"
#include "game/world/enemies/Enemy.h"
#include "game/world/enemies/ZombieBullet.h"
#include "game/world/hero/Character.h"
#include "game/world/hero/CharacterManager.h"
#include "game/world/map/MapManager.h"
#include "game/world/map/MapParser.h"
#include "game/world/objects/Blocks.h"
#include "game/world/objects/Hazards.h"
#include "game/world/objects/Pickups.h"
#include "host/physics/Collider.h"
#include "host/scene/Resources.h"
#include "runtime/schedule/ScheduleManager.h"

namespace App {
namespace {

constexpr float BossDeathSeconds = 2;

/// Cells from the middle of the hero within which the ground that he may stand on is his business.
constexpr float GroundReach = 10;
/// Cells to either side of him that a jump from where he stands can carry him.
constexpr float JumpReach = 6;
/// Cells from a thing's node to the furthest of its colliders: for most, and for the largest boss and trap.
constexpr float SmallReach = 2;
constexpr float LargestReach = 8;

/// Marks the areas in which lies one of them that is living and in the world, by its colliders or, without any,
/// a cell around it.
template <class T>
void MarkThings(IEntityManager& entities, std::span<const Rect> areas, std::vector<bool>& marks,
                float reach = SmallReach) {
    for (const T* thing : entities.FindEntities<T>()) {
        const Node& node = thing->GetNode();
        if (!thing->IsAlive() || !node.IsActiveInTree()) {
            continue;
        }
        if constexpr (std::is_same_v<T, Enemy>) {
            if (thing->IsDying()) {
                continue;
            }
        }
        const Vector2 position = node.Position().Xy();
        std::optional<Rect> box;
        for (std::size_t index = 0; index < areas.size(); ++index) {
            const Rect& area = areas[index];
            const Rect near = Rect::Between(area.Min() - Vector2{reach, reach}, area.Max() + Vector2{reach, reach});
            if (marks[index] || !near.Contains(position)) {
                continue;
            }
            if (!box) {
                if constexpr (std::is_same_v<T, Enemy>) {
                    box = thing->Bounds();
                } else {
                    box = Host::OutlineOfColliders(node).value_or(Rect::Around(position, {1, 1}));
                }
            }
            marks[index] = box->Overlaps(area);
        }
    }
}

} // namespace

float LevelView::RemainingTime() const {
    return _levelConfig ? std::max(0.0f, _levelConfig->duration + _extraTime - _elapsed) : 0;
}

Task<> LevelView::LoadLevel(int level) {
    _level = level;
    const auto levelMap = co_await Shared<Host::Resources>().LoadAsync<LevelMap>(LevelMap::Path);
    const auto& configs = levelMap->levelConfigs;
    if (level < 0 || configs.empty()) {
        throw Host::ArgumentOutOfRangeError("level");
    }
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
    _framing->Follow();
    _framing->Cut();
    FillStock();
    _state = State::Playing;
    _elapsed = 0;
}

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

void LevelView::UseShield() {
    IBoosterManager& stock = CharacterManager().BoosterManager();
    if (const int shields = stock.GetStackableBooster(BoosterType::Shield); shields > 0) {
        stock.SetStackableBooster(BoosterType::Shield, shields - 1);
    } else if (_shopBoosterManager->CountBooster(BoosterType::Shield) > 0) {
        _shopBoosterManager->UseBooster(BoosterType::Shield, 1);
    } else {
        return;
    }
    CharacterManager().EnableInvincible(Constant::SHIELD_TIME);
}

std::vector<bool> LevelView::HoldSomethingThatMatters(std::span<const Behind> behind) {
    IEntityManager& entities = EntityManager();
    std::vector<Rect> areas;
    areas.reserve(behind.size());
    std::ranges::transform(behind, std::back_inserter(areas), &Behind::reach);
    std::vector<bool> marks(areas.size(), false);
    MarkThings<Enemy>(entities, areas, marks, LargestReach);
    MarkThings<ZombieBullet>(entities, areas, marks);
    MarkThings<FireBall>(entities, areas, marks);
    MarkThings<Trap>(entities, areas, marks, LargestReach);
    MarkThings<RotateTrap>(entities, areas, marks, LargestReach);
    MarkThings<Coin>(entities, areas, marks);
    MarkThings<DropBooster>(entities, areas, marks);
    MarkThings<MysteryBlock>(entities, areas, marks);
    MarkThings<BrokenBlock>(entities, areas, marks);
    const ICharacter* hero = CharacterManager().GetCharacter();
    if (!hero) {
        return marks;
    }
    // Ground matters where it is the brink of a pit, and where he may land, by the top half of its cell that the feet
    // come down on: while he stands, within a jump of him. Ground far from him, such as a ceiling along the top of
    // the view, or the floor under the controls at the far side of the screen, does not hold them faded.
    const float landingReach = hero->IsGrounded() ? JumpReach : GroundReach;
    const Vector2 middle = hero->GetNode().Position().Xy() + Vector2{0, Character::CharHeight / 2};
    IMapManager& map = MapManager();
    for (std::size_t index = 0; index < behind.size(); ++index) {
        // A brink comes in as a whole cell, and so is as near as what moves; a landing only by its top.
        const Rect& landings = behind[index].ground;
        const Rect& area = behind[index].reach;
        const Vector2 min{std::max(area.x, middle.x - GroundReach), std::max(area.y, middle.y - GroundReach)};
        const Vector2 max{std::min(area.Max().x, middle.x + GroundReach),
                          std::min(area.Max().y, middle.y + GroundReach)};
        for (int x = std::max(0, Host::FloorToInt(min.x));
             !marks[index] && x <= std::min(map.Width() - 1, Host::FloorToInt(max.x)); ++x) {
            for (int y = std::max(0, Host::FloorToInt(min.y));
                 !marks[index] && y <= std::min(map.Height() - 1, Host::FloorToInt(max.y)); ++y) {
                const auto tile = map.GetTile(x, y);
                if (!tile || tile->entity || map.GetTile(x, y + 1)) {
                    continue;
                }
                const Rect cell{static_cast<float>(x), static_cast<float>(y), 1, 1};
                const Rect top{cell.x, cell.y + 0.5f, 1, 0.5f};
                const bool isBrink = IsPit(map, x - 1, y) || IsPit(map, x + 1, y);
                marks[index] = (cell.Center() - middle).Length() <= GroundReach &&
                               ((isBrink && cell.Overlaps(area)) ||
                                (std::abs(cell.Center().x - middle.x) <= landingReach && top.Overlaps(landings)));
            }
        }
    }
    return marks;
}

const LevelView::LevelServices& LevelView::Services() {
    if (_services) {
        return *_services;
    }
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
    _framing.emplace(
        Framing::Parts{.camera = _view.camera, .entities = *entities, .map = *map, .characters = *character});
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
    if (_level == _levelService->CurrentLevel()) {
        _levelService->SetCurrentLevel(_level + 1);
    }
    _completeTime = EnemyManager().BossSkin() ? BossDeathSeconds : 0;
}

void LevelView::DestroyLevel() {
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
    const SkinInfo outfit = _characterSkinManager->GetInfo(_characterSkinManager->CurrentSkin());
    for (const auto& [type, count] : outfit.rewardBoosters) {
        stock.SetStackableBooster(type, count);
    }
}

} // namespace App
