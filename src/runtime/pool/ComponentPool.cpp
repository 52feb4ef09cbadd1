/*
 * Lends out components and takes them back for reuse, with one sub-pool per type. ComponentPool
 * finds or makes the sub-pool, which pops an idle instance or clones one, and the release callback
 * leads back into Release. An instance is in either the active or the inactive list, and its
 * indexer's index tells which.
 */
#include "runtime/pool/ComponentPool.h"

namespace Vantrel {

StaticComponentPool::StaticComponentPool(ComponentType type, std::shared_ptr<IComponentFactory> factory,
                                         ComponentDestroyer destroyer, int reservedCount)
    : _type(type), _factory(std::move(factory)), _destroyer(std::move(destroyer)) {
    for (int made = 0; made < reservedCount; ++made) {
        ComponentPoolIndexer& indexer = Clone();
        indexer.GetNode().SetActive(false);
        _inactiveInstances.emplace_back(&indexer);
    }
}

Pooled<Component> StaticComponentPool::Create() {
    if (_inactiveInstances.empty()) {
        // The new instance goes through the inactive list too, so back() below is valid in both
        // cases.
        _inactiveInstances.emplace_back(&Clone());
    }
    ComponentPoolIndexer& indexer = *_inactiveInstances.back();
    _inactiveInstances.pop_back();
    indexer.index = static_cast<int>(_activeInstances.size());
    _activeInstances.push_back(&indexer);
    indexer.GetNode().SetActive(true);
    // The callback holds the sub-pool's address. It stays valid while other types are added,
    // because unordered_map doesn't move its elements.
    return {*indexer.instance, [this, &indexer] { Release(indexer); }};
}

ComponentPoolIndexer& StaticComponentPool::Clone() {
    Component& instance = _factory->Create(_type);
    auto& indexer = instance.GetNode().Add<ComponentPoolIndexer>();
    indexer.instance = &instance;
    return indexer;
}

void StaticComponentPool::Release(ComponentPoolIndexer& indexer) {
    // A second release in a row finds -1 and does nothing.
    if (indexer.index < 0) {
        return;
    }
    indexer.GetNode().SetActive(false);
    // The last active entry fills the gap, so a release takes constant time. With A, B, C active,
    // releasing A gives C, B, and C's index becomes 0.
    ComponentPoolIndexer* last = _activeInstances.back();
    _activeInstances[indexer.index] = last;
    _activeInstances.pop_back();
    last->index = indexer.index;
    // Must follow the line above: when the released instance is itself the last one, both write
    // the same index, and -1 has to win.
    indexer.index = -1;
    _inactiveInstances.emplace_back(&indexer);
    if (_destroyer) {
        _destroyer(*indexer.instance);
    }
}

ComponentPool::ComponentPool(std::shared_ptr<IComponentFactory> factory, ComponentDestroyer destroyer,
                             const ReservedCounts& reservedCounts)
    : _factory(std::move(factory)), _destroyer(std::move(destroyer)) {
    for (const auto& [type, count] : reservedCounts) {
        PoolOf(type, count);
    }
}

Pooled<Component> ComponentPool::Create(const ComponentType& type) {
    return PoolOf(type, 0).Create();
}

StaticComponentPool& ComponentPool::PoolOf(const ComponentType& type, int reservedCount) {
    // The count matters only when the type is new; an existing pool is returned unchanged.
    return _pools.try_emplace(type.Id(), type, _factory, _destroyer, reservedCount).first->second;
}

} // namespace Vantrel
