#pragma once

#include "engine/entity/Entity.h"
#include "runtime/pool/ComponentPool.h"

namespace Vantrel {

/// The asset that lists a game's entity templates.
class EntityFactory final : public IComponentFactory {
public:
    explicit EntityFactory(std::vector<Prefab> prefabs) : _prefabs(std::move(prefabs)) {}

    /// Raises when no template fits.
    Component& Create(const ComponentType& type) override;

    /// The first template of that class or of one derived from it; null if there is none.
    const Prefab* GetPrefab(const ComponentType& type);

    /// Orders the templates by name and drops repeats.
    void SortItems();

private:
    std::vector<Prefab> _prefabs;
    std::unordered_map<std::type_index, const Prefab*> _cachedPrefabs;
};

using IPoolManager = IObjectPool<Entity>;
using PoolManager = GenericComponentPool<Entity>;

} // namespace Vantrel
