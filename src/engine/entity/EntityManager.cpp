/*
 * Turns passing time into steps, runs the activities in each, and takes entities from the pool and
 * gives them back. Additions and removals go through `_entityArray`, whose callbacks keep the type
 * lists in `_listCache` up to date. While an activity runs the array is locked, and its changes
 * are applied when the activity ends. Killing an entity comes back here through the destroyer that
 * `CreateEntity` gave it.
 */
#include "engine/entity/EntityManager.h"

#include "engine/entity/UpdateComponent.h"
#include "host/core/Log.h"
#include "host/core/ScopeExit.h"
#include "host/core/TypeName.h"

#include <fmt/core.h>

namespace Vantrel {

EntityManager::EntityManager(IServiceLocator& serviceLocator, std::unique_ptr<IPoolManager> poolManager,
                             float maxTimeStep, float minTimeStep, std::vector<std::type_index> cachedComponents)
    : _serviceLocator(serviceLocator),
      _poolManager(std::move(poolManager)),
      _maxTimeStep(maxTimeStep),
      _minTimeStep(minTimeStep),
      _cachedComponents(std::move(cachedComponents)),
      _entityArray([this](Entity* entity, std::monostate) { _listCache.AddItem(*entity); },
                   [this](Entity* entity) { _listCache.RemoveItem(*entity); }) {
    // Written as a negation so that NaN is refused too. With a step of zero the loop in
    // `ProcessUpdate` would never end.
    if (!(maxTimeStep > 0)) {
        throw Host::ArgumentOutOfRangeError("maxTimeStep");
    }
    _cachedComponents.emplace_back(typeid(UpdateComponent));
}

Entity& EntityManager::CreateEntity(const ComponentType& type, FunctionRef<void(Entity&)> initializer) {
    auto [entity, release] = _poolManager->Create(type);
    _entityArray.Add(&entity);
    try {
        initializer(entity);
    } catch (...) {
        // It has not begun, so nobody could ever kill it.
        _entityArray.Remove(&entity);
        release();
        throw;
    }
    entity.Begin(_serviceLocator, [this, &entity, release] { RemoveEntity(entity, release); });
    DispatchEvent(&EntityManagerObserver::OnEntityAdded, entity);
    return entity;
}

void EntityManager::AddActivity(std::unique_ptr<IActivity> activity) {
    _activities.push_back(std::move(activity));
}

void EntityManager::ProcessUpdate(float delta) {
    _accumulatedTime += delta;
    while (_accumulatedTime >= _maxTimeStep) {
        // With steps of at most 0.25 and at least 0.125, a delta of 0.625 gives two steps of 0.25
        // and one of 0.125; with 0.5625 the last 0.0625 waits. Time is taken off before the step,
        // so one that throws is not repeated.
        _accumulatedTime -= _maxTimeStep;
        Step(_maxTimeStep);
    }
    if (_accumulatedTime >= _minTimeStep) {
        Step(std::exchange(_accumulatedTime, 0));
    }
}

bool EntityManager::IsCached(std::type_index type) const {
    if (std::ranges::find(_cachedComponents, type) != _cachedComponents.end()) {
        return true;
    }
    Host::Log::Warning(fmt::format("Type {0} is not cached", Host::FullTypeName(type)));
    return false;
}

void EntityManager::RemoveEntity(Entity& entity, const std::function<void()>& release) {
    // The entity goes back to the pool last, even if a callback throws. `release` lives in the
    // destroyer, which `Kill` keeps alive until this call returns.
    const Host::ScopeExit giveBack([&release] { release(); });
    _entityArray.Remove(&entity);
    try {
        DispatchEvent(&EntityManagerObserver::OnEntityRemoved, entity);
    } catch (...) {
        // Or its timers would run on in the pool.
        entity.End();
        throw;
    }
    entity.End();
}

void EntityManager::Step(float delta) {
    // The size is read anew each time, so an activity added during a step still runs in it.
    for (std::size_t index = 0; index < _activities.size(); ++index) {
        // Declared before the lock and so destroyed after it: the array is unlocked first, then
        // its changes are applied, also when the activity throws.
        const Host::ScopeExit applyChanges([this] { _entityArray.Process(); });
        const LazyArray<Entity*>::ScopedLock lock(_entityArray);
        _activities[index]->ProcessUpdate(delta);
    }
}

} // namespace Vantrel
