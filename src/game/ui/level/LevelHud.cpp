/*
 * Keeps the counters, timer, score and gun buttons over a level up to date. OnCreate registers
 * observers on the level's stock, the shop's stock and the enemies, and their events lead to
 * update methods that rewrite only the widgets concerned. Time and distance are polled by OnFrame
 * instead, and stand still while the level is paused. ShowLevel draws the first state of a freshly
 * loaded level.
 */
#include "game/ui/level/LevelHud.h"

#include "game/world/objects/Pickups.h"
#include "runtime/core/Saturate.h"

#include <fmt/core.h>

namespace App {
namespace {

using Vantrel::SaturatingAdd;

/// From here down the timer is red.
constexpr int HurrySeconds = 10;

} // namespace

ControlPads LevelHud::Pads() const {
    return {_view.leftButton.Trigger(), _view.rightButton.Trigger(), _view.upButton.Trigger(),
            _view.fireButton.Trigger(), _view.shieldButton.Trigger()};
}

void LevelHud::ShowLevel() {
    const std::optional<EnemySkin> boss = _level.EnemyManager().BossSkin();
    _view.bossStats.GetNode().SetActive(boss.has_value());
    _view.collectStarsLayer.SetActive(!boss);
    _view.barDistance.SetActive(!boss);
    if (boss) {
        _view.bossStats.SetSkin(*boss);
    }
    // The heart stands for the stars too, since UpdateBoosterChanged redraws them whatever type it
    // is given.
    UpdateBoosterChanged(BoosterType::Heart);
    // Written here as well as in UpdateTimer, because LevelScene calls this under a pause, when
    // OnFrame leaves the text alone.
    _view.timerText.SetText(std::to_string(Host::FloorToInt(_level.RemainingTime())));
    UpdateDistance();
}

void LevelHud::OnCreate() {
    // The trailing pack swallows further arguments, so one lambda fits the callbacks of both
    // stocks.
    const auto onCount = [this](BoosterType type, auto...) { UpdateBoosterChanged(type); };
    const auto onBullets = [this](BoosterType gun) { UpdateNumBulletChanged(gun); };
    _handle.AddObserver(Stock(),
                        {.OnBoosterApplied = [this](BoosterType type) { ApplyBooster(type); },
                         .OnStackedBoosterChanged = onCount,
                         .OnNumBulletChanged = onBullets,
                         .OnCollideCharacter = [this](auto& booster) { HandleCharacterCollideBooster(booster); }});
    _handle.AddObserver(*_shopBoosterManager, {.OnNumBoosterChanged = onCount, .OnNumBulletChanged = onBullets});
    const auto onKill = [this](int points) {
        ++_countEnemyDie;
        _scorePending = SaturatingAdd(_scorePending, points);
        UpdateScore();
    };
    _handle.AddObserver(_level.EnemyManager(), {.EnemyDie = onKill, .OnBossHealthChanged = [this](int health) {
                                                    _view.bossStats.SetHealth(health);
                                                }});
    _view.selectGunButton.Pressed.Connect(*this, [this] {
        // A gun without bullets is not taken in hand. The buttons change only when the stock
        // reports OnBoosterApplied.
        if (const BoosterType gun = _view.selectGunButton.NextGun(); BulletsOf(gun) > 0) {
            Stock().ApplyBooster(gun);
        }
    });
    UpdateScore();
}

void LevelHud::OnFrame(float) {
    if (!_level.IsPaused()) {
        UpdateTimer();
        UpdateDistance();
    }
}

void LevelHud::UpdateDistance() const {
    // At least 1, so that a map of no width does not divide by zero. At x 50 of a width of 200 the
    // bar is filled to 0.25.
    const auto width = static_cast<float>(std::max(1, _level.MapManager().Width()));
    _view.fillDistance.SetFillAmount(_level.CharacterManager().Position().x / width);
}

int LevelHud::CountOf(BoosterType type) const {
    return SaturatingAdd(Stock().GetStackableBooster(type), _shopBoosterManager->CountBooster(type));
}

int LevelHud::BulletsOf(BoosterType gun) const {
    return SaturatingAdd(Stock().GetBulletsByGun(gun).count, _shopBoosterManager->GetBulletsByGun(gun).count);
}

void LevelHud::UpdateTimer() {
    // The exchange keeps the previous second, so the sound plays on the frame that reaches 10 and
    // not on the others that still show 10.
    const int before = std::exchange(_countDown, Host::FloorToInt(_level.RemainingTime()));
    _view.timerText.SetText(std::to_string(_countDown));
    _view.timerText.SetTextColor(_countDown <= HurrySeconds ? Color{1, 0, 0} : Color{});
    if (_countDown == HurrySeconds && before != HurrySeconds) {
        _kit.Play(Audio::Countdown);
    }
}

void LevelHud::UpdateScore() const {
    _view.scoreText.SetText(fmt::format("Score\n{0}", _scorePending));
    _view.countEnemyDieTxt.SetText(std::to_string(_countEnemyDie));
}

void LevelHud::UpdateNumBulletChanged(BoosterType gun) const {
    // Only the gun in hand has its bullets on show, so news of another gun is dropped.
    if (gun == _view.fireButton.GunType()) {
        _view.fireButton.SetCounter(BulletsOf(gun));
        _view.buyGunButton.counter.Show({BulletsOf(gun)});
    }
}

void LevelHud::UpdateBoosterChanged(BoosterType type) const {
    const int count = CountOf(type);
    if (IsGun(type)) {
        _view.selectGunButton.OnStackedBoosterChanged(type, count);
    } else if (type == BoosterType::Heart) {
        _view.healthText.SetText(std::to_string(count));
    } else if (type == BoosterType::Shield) {
        _view.shieldButton.GetNode().SetActive(count > 0);
        _view.shieldButton.SetCounter(count);
    }
    // Stars are counted from the level's stock alone, without the shop's share that CountOf adds.
    ShowFirst(_view.starsLayer, Stock().GetStackableBooster(BoosterType::Star));
}

void LevelHud::ApplyBooster(BoosterType type) const {
    if (IsGun(type)) {
        // This type also decides which gun's bullet changes UpdateNumBulletChanged lets through.
        _view.fireButton.SetGunType(type);
        _view.buyGunButton.icon.Show(type);
        _view.selectGunButton.OnBoosterApplied(type);
    }
}

void LevelHud::HandleCharacterCollideBooster(const DropBooster& booster) const {
    // The first live gun he touches completes this tutorial step, and later ones leave the flag
    // alone.
    if (booster.IsAlive() && IsGun(booster.Type()) && !_tutorialManager->SelectGunComplete()) {
        _tutorialManager->SetSelectGunComplete(true);
    }
}

} // namespace App
