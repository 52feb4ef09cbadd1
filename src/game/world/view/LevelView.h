#pragma once

#include "game/world/enemies/EnemyManager.h"
#include "game/world/rules/ConfigManager.h"
#include "game/world/rules/StateManager.h"
#include "game/world/view/Framing.h"
#include "game/world/view/LevelConfig.h"
#include "game/world/view/ParallaxBackground.h"
#include "game/world/view/WhatMatters.h"
#include "host/render/FollowCamera.h"
#include "runtime/input/InputAction.h"
#include "runtime/pool/ComponentFactory.h"

namespace App {

struct LevelObserver {
    std::function<void()> CoinCollected;
    std::function<void()> LevelCompleted;
    std::function<void(FailReason reason)> LevelFailed;
    std::function<void()> HealthChanged;
    std::function<void()> NumBulletChanged;
};

/// Hosts one level: its services, its entities, which are its node's children, and its clock.
class LevelView final : public Component, public Vantrel::ObserverManager<LevelObserver> {
public:
    enum class State { Playing, Completing, Completed, Failed };

    struct View {
        std::shared_ptr<IConfigManager> configManager;
        std::shared_ptr<Vantrel::IComponentFactory> entityCreator;
        Host::FollowCamera& camera;
        ParallaxBackground& background;
        /// The player's saved progress, outfit and bought stock.
        std::shared_ptr<ILevelService> levelService;
        std::shared_ptr<ICharacterSkinManager> characterSkinManager;
        std::shared_ptr<IShopBoosterManager> shopBoosterManager;
    };

    explicit LevelView(View view) : _view(std::move(view)) {}

    ICharacterManager& CharacterManager() { return *Services().characterManager; }
    IEnemyManager& EnemyManager() { return *Services().enemyManager; }
    IMapManager& MapManager() { return *Services().mapManager; }
    IEntityManager& EntityManager() { return *Services().entityManager; }

    /// Before the view is created.
    void SetInputActions(Vantrel::InputActions actions) { _inputActions = std::move(actions); }

    /// While it is paused nothing in it moves and its time stands still.
    bool IsPaused() const { return GetNode().IsFrozenInTree(); }
    void SetPaused(bool isPaused) { GetNode().SetFrozen(isPaused); }
    State GetState() const { return _state; }
    /// Raises until a level has been loaded.
    const LevelConfig& GetLevelConfig() const { return _levelConfig.value(); }
    /// Seconds of play; they stand still once the level has ended.
    float ElapsedTime() const { return _elapsed; }
    float RemainingTime() const;

    /// Levels count from 0. One beyond the list plays the last.
    Task<> LoadLevel(int level);
    void ResetLevel();
    void Revive(FailReason reason);
    void ReviveAfterBossDie() { Services().stateManager->Complete(); }
    /// Does nothing without a shield.
    void UseShield();

    /// What lies behind what is drawn over the level.
    const WhatMatters& Matters() {
        Services();
        return *_matters;
    }
    Host::FollowCamera& Camera() const { return _view.camera; }
    /// Where the banner lies over the view while it is shown, as shares of the screen from its lower left.
    void SetBanner(std::function<std::optional<Rect>()> banner) {
        Services();
        _framing->SetBanner(std::move(banner));
    }

private:
    struct LevelServices {
        std::shared_ptr<IEntityManager> entityManager;
        std::shared_ptr<IScheduleManager> scheduleManager;
        std::shared_ptr<IMapManager> mapManager;
        std::shared_ptr<ICharacterManager> characterManager;
        std::shared_ptr<IStateManager> stateManager;
        std::shared_ptr<IEnemyManager> enemyManager;
    };

    /// Builds them when they are first asked for, which may be before the view is created.
    const LevelServices& Services();
    void OnCreate() override;
    void OnFrame(float delta) override;
    void OnCompleted();
    void DestroyLevel();
    void FillStock();

    View _view;
    Vantrel::ServiceLocator _serviceLocator;
    std::optional<LevelServices> _services;
    Vantrel::InputActions _inputActions;
    Vantrel::ObserverHandle _handle;
    std::optional<LevelConfig> _levelConfig;
    State _state = State::Playing;
    int _level = 0;
    float _elapsed = 0;
    /// What is left of the pause between the win and its report.
    float _completeTime = 0;
    /// Added to the limit by revives after a time-out.
    float _extraTime = 0;
    /// Made with the services.
    std::optional<Framing> _framing;
    std::optional<WhatMatters> _matters;
};

} // namespace App
