#pragma once

#include "runtime/observers/ObserverManager.h"
#include "runtime/services/Inject.h"

#include <functional>

namespace Vantrel {

/// The tag of the members that an entity and its components get from their level's locator.
constexpr std::string_view EntityTag = "entity";

struct EntityObserver {
    std::function<void()> OnBegin;
    std::function<void()> OnEnd;
};

/// An object of a level's world. It is recycled through a pool, so it is created once and then begins and
/// ends any number of times; what `OnBegin` does not set carries over from its last use.
class Entity : public Component, public Injectable, public ObserverManager<EntityObserver> {
public:
    /// The level's locator. Raises unless the entity has begun and not yet ended.
    IServiceLocator& GetServiceLocator() const;

    bool IsAlive() const { return _serviceLocator && !_isDestroying; }

    /// On the entity's own node; null if there is none.
    template <class T>
    T* GetEntityComponent() const {
        return GetNode().Find<T>();
    }

    /// Fills the members tagged `EntityTag`, then tells the entity's components, the entity and its observers.
    void Begin(IServiceLocator& serviceLocator, std::function<void()> destroyer);
    /// Tells the entity, its components and its observers, which all still see the locator.
    void End();

    /// Takes the entity out of the world and back to its pool. True only for the call that did so.
    bool Kill();

protected:
    /// After the initializer given to `CreateEntity`.
    virtual void OnBegin() {}
    virtual void OnEnd() {}

private:
    template <class Visit>
    void ForEachPart(Visit visit);

    IServiceLocator* _serviceLocator = nullptr;
    std::function<void()> _destroyer;
    bool _isDestroying = false;
};

/// A part of an entity, on the entity's own node.
class EntityComponent : public Component, public Injectable {
public:
    /// Raises on a node without an entity.
    Entity& GetEntity() const;

protected:
    virtual void OnBegin() {}
    virtual void OnEnd() {}

private:
    friend class Entity;

    mutable Entity* _cachedEntity = nullptr;
};

} // namespace Vantrel
