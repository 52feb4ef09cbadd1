/*
 * Carries an entity through its life in the world. `Begin` stores the locator and the destroyer,
 * injects members and sends the begin callbacks; `Kill` runs the destroyer, through which
 * `EntityManager` gets to `End`, and `End` clears that state for the next use.
 */
#include "engine/entity/Entity.h"

#include "host/core/ScopeExit.h"

namespace Vantrel {

template <class Visit>
void Entity::ForEachPart(Visit visit) {
    // Goes by index and asks for the size anew each time, so a callback may add components to the
    // node.
    for (std::size_t index = 0; index < GetNode().Components().size(); ++index) {
        if (auto* part = dynamic_cast<EntityComponent*>(GetNode().Components()[index].get())) {
            visit(*part);
        }
    }
}

IServiceLocator& Entity::GetServiceLocator() const {
    if (!_serviceLocator) {
        throw Host::ArgumentNullError();
    }
    return *_serviceLocator;
}

void Entity::Begin(IServiceLocator& serviceLocator, std::function<void()> destroyer) {
    _serviceLocator = &serviceLocator;
    _destroyer = std::move(destroyer);
    _isDestroying = false;
    serviceLocator.ResolveInjection(*this, EntityTag);
    ForEachPart([&serviceLocator](EntityComponent& part) {
        serviceLocator.ResolveInjection(part, EntityTag);
        part.OnBegin();
    });
    OnBegin();
    DispatchEvent(&EntityObserver::OnBegin);
}

void Entity::End() {
    // Runs after the callbacks below, and also when one of them throws, so the entity never
    // returns to the pool looking alive.
    const Host::ScopeExit reset([this] {
        _serviceLocator = nullptr;
        _destroyer = nullptr;
        _isDestroying = false;
    });
    OnEnd();
    ForEachPart([](EntityComponent& part) { part.OnEnd(); });
    DispatchEvent(&EntityObserver::OnEnd);
}

bool Entity::Kill() {
    if (!IsAlive()) {
        return false;
    }
    // Set first, so that a second `Kill` from within a callback returns false. The destroyer is
    // moved out before it is called, because `End` clears `_destroyer` while it is still running.
    _isDestroying = true;
    std::exchange(_destroyer, nullptr)();
    return true;
}

Entity& EntityComponent::GetEntity() const {
    if (!_cachedEntity) {
        _cachedEntity = GetNode().Find<Entity>();
    }
    if (!_cachedEntity) {
        throw Host::ArgumentNullError("entity");
    }
    return *_cachedEntity;
}

} // namespace Vantrel
