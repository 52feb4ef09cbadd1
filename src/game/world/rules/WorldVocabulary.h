#pragma once

#include "engine/entity/IEntityManager.h"
#include "engine/entity/UpdateComponent.h"
#include "game/common/Audio.h"
#include "game/common/Kinds.h"
#include "game/common/Vocabulary.h"
#include "runtime/audio/IAudioManager.h"
#include "runtime/schedule/IScheduleManager.h"

namespace App {

using Vantrel::Entity;
using Vantrel::EntityTag;
using Vantrel::IAudioManager;
using Vantrel::IEntityManager;
using Vantrel::IScheduleEntry;
using Vantrel::IScheduleManager;

/// Calls a member of an entity in every fixed step. For its `OnCreate`.
template <class T>
void StepWith(T& entity, void (T::*step)(float delta)) {
    entity.GetNode().template Get<Vantrel::UpdateComponent>().OnUpdate(
        [&entity, step](float delta) { (entity.*step)(delta); });
}

/// Creates an entity at a place of the level.
template <class T>
T& Spawn(IEntityManager& manager, Vector3 position, Vantrel::FunctionRef<void(T&)> initializer = [](T&) {}) {
    return manager.CreateEntity<T>([position, initializer](T& entity) {
        entity.GetNode().SetLocalPosition(position);
        initializer(entity);
    });
}

/// The physics layers. Contacts are reported in this order, so a stomp comes before the touch that would hurt.
namespace Layer {
enum : int {
    Default,
    HeroFeet,
    /// What enemies' bodies hurt. It begins above the feet, which gives a stomp its room.
    HeroHurtbox,
    HeroSensor,
    HeroCrown,
    HeroBody,
    Wall,
    Normal,
    FlyBody,
    HeroProjectile,
    DeadHeroProjectile,
    EnemyHead,
    EnemyHurtbox,
    Hazard,
    Pickup,
    BlockUnderside,
    /// The sides of a block that breaks when he walks or jumps into it.
    BlockFlank,
};
} // namespace Layer

} // namespace App
