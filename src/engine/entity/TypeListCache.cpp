/*
 * Keeps one list per component type and passes every added or removed entity to all of them; a
 * list ignores entities without its type. The types register themselves through `TypesAskedFor`,
 * and the constructor makes their lists.
 */
#include "engine/entity/TypeListCache.h"

#include "host/core/TypeName.h"

#include <fmt/core.h>

namespace Vantrel {

TypeListCache::TypeListCache() {
    for (const auto& [type, makeList] : TypesAskedFor()) {
        _caches.emplace(type, makeList());
    }
    // Kept because `ListOf` fills a list that is made late from the entities already present.
    _entities = &ListOf<Entity>();
}

std::vector<std::pair<std::type_index, TypeListCache::MakeList>>& TypeListCache::TypesAskedFor() {
    // Local to the function, so it exists by the first registration, whatever order static objects
    // are initialised in.
    static std::vector<std::pair<std::type_index, MakeList>> types;
    return types;
}

void TypeListCache::AddItem(Entity& entity) {
    for (const auto& [type, cache] : _caches) {
        cache->Add(entity);
    }
}

void TypeListCache::RemoveItem(Entity& entity) {
    for (const auto& [type, cache] : _caches) {
        cache->Remove(entity);
    }
}

void TypeListCache::RaiseBadIndex(std::string_view problem, const std::type_info& item, const std::type_info& cache) {
    throw Host::IndexOutOfRangeError(fmt::format("Index {} item type={} cache type={}", problem,
                                                 Host::FullTypeName(item), Host::FullTypeName(cache)));
}

} // namespace Vantrel
