#pragma once

#include "runtime/pool/ComponentFactory.h"

#include <functional>
#include <unordered_map>
#include <vector>

namespace Vantrel {

/// An instance on loan from a pool.
template <class T>
struct Pooled {
    T& instance;
    /// Deactivates the instance and gives it back. Must not outlive the pool.
    std::function<void()> release;
};

template <class T>
class IObjectPool {
public:
    virtual ~IObjectPool() = default;

    virtual Pooled<T> Create(const ComponentType& type) = 0;
};

/// Called with every instance that comes back to a pool. Empty when it should simply stay there.
using ComponentDestroyer = std::function<void(Component& instance)>;

/// How many instances of each type a pool makes in advance.
using ReservedCounts = std::vector<std::pair<ComponentType, int>>;

/// Put on every pooled node, so that a release needs no search.
struct ComponentPoolIndexer final : Component {
    Component* instance = nullptr;
    /// The place in the pool's active list; -1 while the instance is in the pool.
    int index = -1;
};

/// The pool of one type. The instance that came back last goes out first. The instances' nodes belong to
/// the scene, and must last as long as the pool is used.
class StaticComponentPool {
public:
    StaticComponentPool(ComponentType type, std::shared_ptr<IComponentFactory> factory, ComponentDestroyer destroyer,
                        int reservedCount);
    StaticComponentPool(const StaticComponentPool&) = delete;
    StaticComponentPool& operator=(const StaticComponentPool&) = delete;

    Pooled<Component> Create();

private:
    ComponentPoolIndexer& Clone();
    void Release(ComponentPoolIndexer& indexer);

    ComponentType _type;
    std::shared_ptr<IComponentFactory> _factory;
    ComponentDestroyer _destroyer;
    std::vector<ComponentPoolIndexer*> _activeInstances;
    std::vector<Handle<ComponentPoolIndexer>> _inactiveInstances;
};

/// One pool for each type that is asked for.
class ComponentPool final : public IObjectPool<Component> {
public:
    explicit ComponentPool(std::shared_ptr<IComponentFactory> factory, ComponentDestroyer destroyer = {},
                           const ReservedCounts& reservedCounts = {});

    Pooled<Component> Create(const ComponentType& type) override;

private:
    StaticComponentPool& PoolOf(const ComponentType& type, int reservedCount);

    std::shared_ptr<IComponentFactory> _factory;
    ComponentDestroyer _destroyer;
    std::unordered_map<std::type_index, StaticComponentPool> _pools;
};

/// A component pool whose instances are all `T`s.
template <class T>
class GenericComponentPool final : public IObjectPool<T> {
public:
    explicit GenericComponentPool(std::shared_ptr<IComponentFactory> factory, const ReservedCounts& reservedCounts = {},
                                  ComponentDestroyer destroyer = {})
        : _pool(std::move(factory), std::move(destroyer), reservedCounts) {}

    GenericComponentPool(std::shared_ptr<IComponentFactory> factory, int reservedCount,
                         ComponentDestroyer destroyer = {})
        : GenericComponentPool(std::move(factory), {{ComponentType::Of<T>(), reservedCount}}, std::move(destroyer)) {}

    Pooled<T> Create(const ComponentType& type) override {
        auto [instance, release] = _pool.Create(type);
        return {CheckedCast<T>(instance), std::move(release)};
    }

private:
    ComponentPool _pool;
};

template <class T, class Base>
Pooled<T> Create(IObjectPool<Base>& pool) {
    auto [instance, release] = pool.Create(ComponentType::Of<T>());
    return {CheckedCast<T>(instance), std::move(release)};
}

} // namespace Vantrel
