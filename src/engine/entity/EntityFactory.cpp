/*
 * Picks the template for a requested component type and instantiates it. Found templates are
 * remembered by type as pointers into `_prefabs`, so whatever reorders that vector must drop them
 * first.
 */
#include "engine/entity/EntityFactory.h"

#include <algorithm>

namespace Vantrel {

Component& EntityFactory::Create(const ComponentType& type) {
    const Prefab* prefab = GetPrefab(type);
    if (!prefab) {
        throw Host::ArgumentNullError("Cannot find prefab for type " + type.Name());
    }
    return prefab->Instantiate();
}

const Prefab* EntityFactory::GetPrefab(const ComponentType& type) {
    if (const auto cached = _cachedPrefabs.find(type.Id()); cached != _cachedPrefabs.end()) {
        return cached->second;
    }
    const auto found = std::ranges::find_if(_prefabs, [&type](const Prefab& p) { return type.IsBaseOf(p.Type()); });
    // A miss is not remembered, so the next request for that type searches again.
    return found == _prefabs.end() ? nullptr : _cachedPrefabs[type.Id()] = &*found;
}

void EntityFactory::SortItems() {
    _cachedPrefabs.clear();
    // `std::unique` compares neighbours only, so equal names must be brought together first. The
    // new order also decides which template wins when several fit a base class.
    std::ranges::stable_sort(_prefabs, {}, &Prefab::Name);
    const auto isRepeat = [](const Prefab& a, const Prefab& b) {
        return a.Name() == b.Name() && a.Type().Id() == b.Type().Id();
    };
    _prefabs.erase(std::unique(_prefabs.begin(), _prefabs.end(), isRepeat), _prefabs.end());
}

} // namespace Vantrel
