/*
 * Handles what the hero picks up. A coin is reported to the state observers, and a booster is
 * added to the hero's stock and may book its own return through the map manager. Touch triggers
 * start both, except that a coin out of a block is collected by that block's tween.
 */
#include "game/world/objects/Pickups.h"

#include "game/world/effects/Effects.h"
#include "game/world/rules/GunHelper.h"
#include "runtime/core/Saturate.h"

namespace App {
namespace {

/// By `BoosterType`; empty for the types that never lie in a level.
constexpr std::array<std::string_view, 10> BoosterAnimations{"Heart", "",      "",      "animation", "GUN 2",
                                                             "GUN 3", "GUN 4", "GUN 5", "Shield",    "Star"};

} // namespace

void Coin::CollectCoinBlock() {
    // Makes a second call harmless, so one coin is never counted twice.
    if (IsAlive()) {
        _stateManager->DispatchEvent(&StateObserver::CoinCollected);
        Spawn<FxCollectGold>(*_entityManager, GetNode().Position() + Vector3{0, 0, -0.01f});
        Kill();
    }
}

void Coin::OnCreate() {
    _trigger.OnMeeting<ICharacter>([this](ICharacter&) {
        // Read at the moment of touch, since the mark is set after this handler is connected. The
        // sound belongs here because the block plays its own when bumped.
        if (!_isSpawn) {
            _audioManager->PlaySound(Audio::CollectGold);
            CollectCoinBlock();
        }
    });
}

void DropBooster::SetType(BoosterType type) {
    _type = type;
    _animHelper.Animation().ClearTrack(0);
    _animHelper.PlayAnimByName(BoosterAnimations.at(static_cast<std::size_t>(type)), true);
}

void DropBooster::AnimDropItem(float power) {
    _tween.Kill();
    // Remembered from the first hop. A further hop begun in mid-air still lands on the same spot,
    // not where the booster happened to be.
    _restingPlace = _restingPlace.value_or(GetNode().LocalPosition());
    _tween = Host::Tween(*this).Then(JumpTo(GetNode(), *_restingPlace, power, 0.8f));
}

void DropBooster::OnCreate() {
    _trigger.OnMeeting<ICharacter>([this](ICharacter&) { Collect(); });
}

void DropBooster::OnEnd() {
    _tween.Kill();
    // Forgotten so that a later use of this object takes its resting place from its new position.
    _restingPlace.reset();
    _respawnTime = 0;
}

void DropBooster::Collect() {
    IBoosterManager& stock = _characterManager->BoosterManager();
    stock.DispatchEvent(&BoosterObserver::OnCollideCharacter, *this);
    _audioManager->PlaySound(Audio::CollectGun);
    // A gun brings a full load of bullets, anything else counts as one. The sum stops at the
    // type's limit instead of wrapping round.
    const int amount = IsGun(_type) ? GunHelper::GunConfigs(_type).maxBullet : 1;
    stock.SetStackableBooster(_type, Vantrel::SaturatingAdd(stock.GetStackableBooster(_type), amount));
    if (_respawnTime > 0) {
        // Not from where it is caught: taken in mid-hop, it would come back higher each time.
        const Vector3 place = _restingPlace.value_or(GetNode().LocalPosition());
        // Snaps to whole cells, so 7.8 becomes 8. The time is passed twice: once as the delay
        // before it returns, once so that the new booster can return as well.
        _mapManager->AddDropBooster(std::nearbyint(place.x), std::nearbyint(place.y), _type, _respawnTime,
                                    _respawnTime);
    }
    // Comes last, because ending the booster clears the resting place and respawn time used above.
    Kill();
}

} // namespace App
