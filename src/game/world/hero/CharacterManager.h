/*
 * Declares the manager through which the rest of the game reaches the hero, whether or not one is
 * alive. It holds a handle to the current hero beside the last known position, direction and
 * velocity, so that a new hero can take over from the old.
 */
#pragma once

#include "game/world/hero/BoosterManager.h"
#include "game/world/hero/Character.h"

namespace App {

class DefaultCharacterManager final : public ICharacterManager {
public:
    DefaultCharacterManager(std::shared_ptr<IEntityManager> entityManager, std::shared_ptr<IMapManager> mapManager,
                            Node& container);

    Vector3 Position() override;
    void SetPosition(Vector3 position) override;
    Vector2 Direction() const override { return _currentDirection; }
    void SetDirection(Vector2 direction) override;
    Vector2 Velocity() const override { return _currentVelocity; }
    void SetVelocity(Vector2 velocity) override;
    // A killed hero counts as none, so ask again for each use instead of keeping the pointer.
    Character* GetCharacter() override { return _character && _character->IsAlive() ? _character.Get() : nullptr; }
    IBoosterManager& BoosterManager() override { return _boosterManager; }

    void Push() override;
    void Pop() override;
    void Fire() override;
    void Jump(bool isPowerJump) override;
    void Revive() override;
    void EnableInvincible(float duration) override;

private:
    /// The nearest cell behind him that has plain ground under it and room above.
    Vector2 FindSafeCell();

    std::shared_ptr<IEntityManager> _entityManager;
    std::shared_ptr<IMapManager> _mapManager;
    Handle<Node> _container;
    Handle<Character> _character;
    // Built before the fields below it, so its constructor must not read them through this
    // reference.
    DefaultBoosterManager _boosterManager{*this};
    Vector3 _currentPosition;
    Vector2 _currentDirection;
    // The last velocity given to SetVelocity, not the live one of the hero's body.
    Vector2 _currentVelocity;
};

} // namespace App
