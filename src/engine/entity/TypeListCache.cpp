#include "engine/entity/TypeListCache.h"

#include "host/core/TypeName.h"

#include <fmt/core.h>

namespace Vantrel {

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
