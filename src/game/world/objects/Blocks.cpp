/*
 * Blocks that react to a bump from the hero: one shatters, the other gives out coins or a booster
 * until its bumps run out. Both also hurt enemies standing on top. The effects outlast the call,
 * so the broken block waits for its particles before it dies, and the mystery block keeps its
 * tweens to stop them when it ends.
 */
#include "game/world/objects/Blocks.h"

#include "game/world/enemies/Enemy.h"
#include "game/world/objects/Pickups.h"

namespace App {
namespace {

constexpr float BumpHeight = 0.5f;
/// Up, and as long again down.
constexpr float BumpSeconds = 0.25f;

} // namespace

void Block::KillAboveEnemy() {
    const Vector3 own = GetNode().Position();
    for (Enemy* enemy : _entityManager->FindEntities<Enemy>()) {
        const Vector3 position = enemy->GetNode().Position();
        // Compares whole rows, so an enemy counts when it is in the row directly above. For a
        // block at (7.5, 3.5), an enemy at (8.5, 4.2) is hit: 4 - 1 is 3, and it is 1 away
        // sideways.
        if (enemy->IsAlive() && std::floor(position.y) - 1 == std::floor(own.y) && std::abs(position.x - own.x) <= 1) {
            enemy->TakeDamage(1, {0, 8}, false);
        }
    }
}

void BrokenBlock::SetColor(BlockColor color) {
    const Look& look = _view.looks.at(static_cast<std::size_t>(color));
    _view.renderer.SetSprite(look.sprite);
    _view.particles.Settings().sprite = look.shard;
}

void BrokenBlock::ColliderCharacter() {
    // The block stops being solid at once, while the entity lives on to show its shards; the
    // Stopped signal kills it.
    SetWhole(false);
    _view.particles.Play();
    _mapManager->ClearEntity(*this);
    KillAboveEnemy();
}

void BrokenBlock::OnCreate() {
    SetColor(BlockColor::Yellow);
    _view.particles.Stopped.Connect(*this, [this] { Kill(); });
}

void BrokenBlock::SetWhole(bool isWhole) {
    _view.renderer.SetEnabled(isWhole);
    for (Host::Collider* collider : _view.colliders) {
        collider->SetEnabled(isWhole);
    }
}

void MysteryBlock::ColliderCharacter() {
    if (_timeHit == 0) {
        return;
    }
    // Taken off at the bump, not when the item drops, so a quick second bump already finds the
    // lower count.
    SetTimeHit(_timeHit - 1);
    _audioManager->PlaySound(Audio::CollectGold);
    // Both heights are measured from the resting height, not from where the block is now, so a
    // bump that arrives in mid-rise still ends at rest.
    _tweens.push_back(Host::Tween(*this)
                          .Then(MoveYTo(GetNode(), _defaultPosY + BumpHeight, BumpSeconds))
                          .Call([this] { DropItem(); })
                          .Then(MoveYTo(GetNode(), _defaultPosY, BumpSeconds)));
    KillAboveEnemy();
}

void MysteryBlock::OnBegin() {
    _defaultPosY = GetNode().LocalPosition().y;
    _mysteryType = GetItem();
    // Needs the contents drawn first: a coin block gets several bumps, the rest get one.
    SetTimeHit(_mysteryType == BlockMysteryType::Coin ? Shared<Host::Random>().Range(1, 5) : 1);
}

void MysteryBlock::OnEnd() {
    // The list is emptied before the tweens are killed, so nothing set off by a kill can disturb
    // the loop.
    for (Host::Tween& tween : std::exchange(_tweens, {})) {
        tween.Kill();
    }
}

MysteryBlock::BlockMysteryType MysteryBlock::GetItem() const {
    using enum BlockMysteryType;
    if (_isStar) {
        return Star;
    }
    const int roll = Shared<Host::Random>().Range(0, 100);
    // The bounds are cumulative: 69 is a coin, 70 a shield, 77 a heart and 83 a bone.
    return roll < 70 ? Coin : roll < 77 ? Shield : roll < 83 ? Heart : Bone;
}

void MysteryBlock::SetTimeHit(int hits) {
    _timeHit = hits;
    _view.renderer.SetSprite(hits > 0 ? _view.spriteOn : _view.spriteOff);
}

void MysteryBlock::DropItem() {
    const Vector3 place = GetNode().LocalPosition();
    if (_mysteryType != BlockMysteryType::Coin) {
        constexpr std::array Boosters{BoosterType::Heart, BoosterType::Shield, BoosterType::Default, BoosterType::Star};
        // The array leaves out Coin, hence the - 1: Heart is 1 and reads index 0, Star is 4 and
        // reads index 3. Bone gives the Default booster.
        _mapManager->AddDropBooster(place.x, place.y, Boosters.at(static_cast<std::size_t>(_mysteryType) - 1), 0.2f);
        return;
    }
    Coin& coin = Spawn<Coin>(*_entityManager, place);
    coin.MarkSpawned();
    _tweens.push_back(
        Host::Tween(*this).Then(JumpTo(coin.GetNode(), place, 2, 0.45f)).Call([&coin] { coin.CollectCoinBlock(); }));
}

} // namespace App
