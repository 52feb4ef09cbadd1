#pragma once

#include "engine/entity/Entity.h"

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Vantrel {

/// The live entities of a world, and their components, listed by type. A type's list is made when it is
/// first asked for and kept up to date from then on. Adding and removing take constant time: a removal
/// moves a list's last item into the hole.
class TypeListCache {
public:
    TypeListCache() : _entities(&ListOf<Entity>()) {}

    /// The `T` on each entity's node, which may be the entity itself.
    template <class T>
    const std::vector<T*>& GetItems() {
        return ListOf<T>().items;
    }

    void AddItem(Entity& entity);
    void RemoveItem(Entity& entity);

private:
    struct IListCache {
        virtual ~IListCache() = default;
        virtual void Add(Entity& entity) = 0;
        virtual void Remove(Entity& entity) = 0;
    };

    template <class T>
    struct ListCache final : IListCache {
        void Add(Entity& entity) override {
            if (T* item = entity.GetEntityComponent<T>()) {
                if (!indices.emplace(item, items.size()).second) {
                    RaiseBadIndex("exists", typeid(*item), typeid(T));
                }
                items.push_back(item);
            }
        }

        void Remove(Entity& entity) override {
            if (T* item = entity.GetEntityComponent<T>()) {
                const auto index = indices.extract(item);
                if (!index) {
                    RaiseBadIndex("not exists", typeid(*item), typeid(T));
                }
                if (items.back() != item) {
                    items[index.mapped()] = items.back();
                    indices[items.back()] = index.mapped();
                }
                items.pop_back();
            }
        }

        std::vector<T*> items;
        std::unordered_map<T*, std::size_t> indices;
    };

    template <class T>
    ListCache<T>& ListOf() {
        std::unique_ptr<IListCache>& cache = _caches[typeid(T)];
        if (!cache) {
            cache = std::make_unique<ListCache<T>>();
            if constexpr (!std::same_as<T, Entity>) {
                for (Entity* entity : _entities->items) {
                    cache->Add(*entity);
                }
            }
        }
        return static_cast<ListCache<T>&>(*cache);
    }

    [[noreturn]] static void RaiseBadIndex(std::string_view problem, const std::type_info& item,
                                           const std::type_info& cache);

    std::unordered_map<std::type_index, std::unique_ptr<IListCache>> _caches;
    ListCache<Entity>* _entities;
};

} // namespace Vantrel
