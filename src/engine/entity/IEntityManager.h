#pragma once

#include "engine/entity/ComponentList.h"
#include "engine/entity/Entity.h"
#include "engine/entity/TypeListCache.h"
#include "runtime/pool/ComponentType.h"

namespace Vantrel {

/// One stage of a fixed step.
class IActivity {
public:
    virtual ~IActivity() = default;

    virtual void ProcessUpdate(float delta) = 0;
};

struct EntityManagerObserver {
    std::function<void(Entity&)> OnEntityAdded;
    std::function<void(Entity&)> OnEntityRemoved;
};

/// Creates a world's entities and drives them in fixed steps. The lists it hands out are live; what is
/// created or killed during an activity enters or leaves them right after that activity.
class IEntityManager : public ServiceAttribute<"Vantrel.IEntityManager">,
                       public IObserverManager<EntityManagerObserver> {
public:
    const std::vector<Entity*>& Entities() { return FindEntities<Entity>(); }

    template <std::derived_from<Entity> T>
    const std::vector<T*>& FindEntities() {
        return Lists().GetItems<T>();
    }

    /// Of a type that the manager was not told to cache, a warning and a list made now, in the order of `Entities`.
    template <class T>
    ComponentList<T> FindComponents() {
        if (IsCached(typeid(T))) {
            return ComponentList<T>::Live(Lists().GetItems<T>());
        }
        std::vector<T*> made;
        for (const Entity* entity : Entities()) {
            if (T* component = entity->GetEntityComponent<T>()) {
                made.push_back(component);
            }
        }
        return ComponentList<T>::Made(std::move(made));
    }

    /// Takes an entity from the pool. The initializer runs before the entity begins.
    virtual Entity& CreateEntity(const ComponentType& type, FunctionRef<void(Entity&)> initializer) = 0;

    template <std::derived_from<Entity> T>
    T& CreateEntity(FunctionRef<void(T&)> initializer = [](T&) {}) {
        return CreateEntity<T>(ComponentType::Of<T>(), initializer);
    }
    /// For a class that is chosen at run time. Raises unless it is a `T`.
    template <std::derived_from<Entity> T>
    T& CreateEntity(const ComponentType& type, std::type_identity_t<FunctionRef<void(T&)>> initializer) {
        const auto initialize = [initializer](Entity& entity) { initializer(CheckedCast<T>(entity)); };
        return static_cast<T&>(CreateEntity(type, initialize));
    }

    /// Activities run in the order they were added.
    virtual void AddActivity(std::unique_ptr<IActivity> activity) = 0;

    /// Runs as many whole steps as fit into the time passed, and then one shorter step if the rest is long
    /// enough; otherwise the rest carries over.
    virtual void ProcessUpdate(float delta) = 0;

protected:
    virtual TypeListCache& Lists() = 0;
    /// Logs a warning for a type that it does not cache.
    virtual bool IsCached(std::type_index type) const = 0;
};

} // namespace Vantrel
