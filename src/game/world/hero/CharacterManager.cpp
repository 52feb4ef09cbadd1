/*
 * Remembers the hero's position, direction and velocity beyond a single hero entity, and passes
 * commands on to the living one. Commands go through GetCharacter, so while no hero is alive the
 * setters only store their value, and Fire, Jump and Revive do nothing. Push replaces the hero
 * with a new one at the stored place and facing, whereas Revive keeps the living hero and moves
 * him to firm ground.
 */
#include "game/world/hero/CharacterManager.h"

namespace App {

DefaultCharacterManager::DefaultCharacterManager(std::shared_ptr<IEntityManager> entityManager,
                                                 std::shared_ptr<IMapManager> mapManager, Node& container)
    : _entityManager(std::move(entityManager)),
      _mapManager(std::move(mapManager)),
      _container(&container),
      _currentPosition(container.Position()) {}

Vector3 DefaultCharacterManager::Position() {
    if (const Character* character = GetCharacter()) {
        _currentPosition = character->GetNode().Position();
    }
    return _currentPosition;
}

void DefaultCharacterManager::SetPosition(Vector3 position) {
    _currentPosition = position;
    if (const Character* character = GetCharacter()) {
        // He may have been riding a platform.
        character->GetNode().SetParent(*_container);
        // A local position counts from the parent, so this has to follow the change of parent, or
        // it would be measured from the platform.
        character->GetNode().SetLocalPosition(WithDepth(position.Xy()));
    }
}

void DefaultCharacterManager::SetDirection(Vector2 direction) {
    _currentDirection = direction;
    if (Character* character = GetCharacter()) {
        character->SetDirection(direction);
    }
}

void DefaultCharacterManager::SetVelocity(Vector2 velocity) {
    _currentVelocity = velocity;
    if (Character* character = GetCharacter()) {
        character->SetVelocity(velocity);
    }
}

void DefaultCharacterManager::Push() {
    // Popping first stores the old hero's last position, which the new one then takes over.
    Pop();
    _character = &_entityManager->CreateEntity<Character>();
    SetPosition(_currentPosition);
    SetDirection(_currentDirection);
}

void DefaultCharacterManager::Pop() {
    if (Character* character = GetCharacter()) {
        _currentPosition = character->GetNode().Position();
        character->Kill();
    }
    _character = nullptr;
}

void DefaultCharacterManager::Fire() {
    if (Character* character = GetCharacter()) {
        character->Fire();
    }
}

void DefaultCharacterManager::Jump(bool isPowerJump) {
    if (Character* character = GetCharacter()) {
        character->Jump(isPowerJump);
    }
}

void DefaultCharacterManager::Revive() {
    if (GetCharacter()) {
        SetPosition(WithDepth(FindSafeCell() + Vector2{0.5f, 0}));
        SetVelocity({});
        EnableInvincible(3);
    }
}

void DefaultCharacterManager::EnableInvincible(float duration) {
    if (Character* character = GetCharacter()) {
        character->EnableInvincible(duration);
    }
}

// Scans his own column upwards from above him, then each column to the left from the bottom up. At
// (7.4, 3.2) it starts at cell (7, 4), with row 3 as its ground. After a fall to y = -2.5 the row
// is raised to 1, so it starts at 2. Stopping below Height() - 1 keeps y + 1 inside the map. With
// no fit it returns (0, 0).
Vector2 DefaultCharacterManager::FindSafeCell() {
    const int column = Host::FloorToInt(Position().x);
    const int start = std::max(1, Host::FloorToInt(Position().y)) + 1;
    for (int x = column; x >= 0; --x) {
        for (int y = x == column ? start : 0; y < _mapManager->Height() - 1; ++y) {
            const auto ground = _mapManager->GetTile(x, y - 1);
            if (ground && MapHelper::IsWall(ground->type) && !MapHelper::IsWell(ground->type) &&
                !_mapManager->GetTile(x, y) && !_mapManager->GetTile(x, y + 1)) {
                return {static_cast<float>(x), static_cast<float>(y)};
            }
        }
    }
    return {};
}

} // namespace App
