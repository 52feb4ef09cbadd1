#pragma once

#include "engine/entity/EntityFactory.h"
#include "engine/entity/IEntityManager.h"
#include "runtime/schedule/LazyArray.h"

namespace Vantrel {

class EntityManager final : public ObserverManager<EntityManagerObserver, IEntityManager> {
public:
    /// The locator is handed to every entity, and must last as long as the world runs. Steps are in seconds.
    /// `UpdateComponent` is always cached.
    EntityManager(IServiceLocator& serviceLocator, std::unique_ptr<IPoolManager> poolManager, float maxTimeStep,
                  float minTimeStep, std::vector<std::type_index> cachedComponents = {});

    using IEntityManager::CreateEntity;
    Entity& CreateEntity(const ComponentType& type, FunctionRef<void(Entity&)> initializer) override;
    void AddActivity(std::unique_ptr<IActivity> activity) override;
    void ProcessUpdate(float delta) override;

private:
    TypeListCache& Lists() override { return _listCache; }
    bool IsCached(std::type_index type) const override;
    void RemoveEntity(Entity& entity, const std::function<void()>& release);
    void Step(float delta);

    IServiceLocator& _serviceLocator;
    std::unique_ptr<IPoolManager> _poolManager;
    float _maxTimeStep;
    float _minTimeStep;
    std::vector<std::type_index> _cachedComponents;
    TypeListCache _listCache;
    LazyArray<Entity*> _entityArray;
    std::vector<std::unique_ptr<IActivity>> _activities;
    float _accumulatedTime = 0;
};

} // namespace Vantrel
