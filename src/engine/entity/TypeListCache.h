#pragma once

#include "engine/entity/Entity.h"

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Vantrel {

/// The live entities of a world, and their components, listed by type. There is a list from the start for
/// every type that the program asks for anywhere, so that each list is in the order of its own changes: an
/// item is added at the end, and a removal moves the list's last item into the hole. Both take constant time.
class TypeListCache {
public:
    TypeListCache();

    /// The `T` on each entity's node, which may be the entity itself.
    template <class T>
    const std::vector<T*>& GetItems() {
        static_cast<void>(IsAskedFor<T>);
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

    using MakeList = std::unique_ptr<IListCache> (*)();

    /// Filled before `main` begins, by the types whose lists are asked for.
    static std::vector<std::pair<std::type_index, MakeList>>& TypesAskedFor();

    template <class T>
    static inline const bool IsAskedFor = [] {
        TypesAskedFor().emplace_back(typeid(T),
                                     []() -> std::unique_ptr<IListCache> { return std::make_unique<ListCache<T>>(); });
        return true;
    }();

    template <class T>
    ListCache<T>& ListOf() {
        std::unique_ptr<IListCache>& cache = _caches[typeid(T)];
        if (!cache) {
            // Only for a type that was noted after the cache was made, as while static objects are being made.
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
    ListCache<Entity>* _entities = nullptr;
};

} // namespace Vantrel
