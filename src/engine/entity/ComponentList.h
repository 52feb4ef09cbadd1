#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Vantrel {

/// The components of one type that an entity manager hands out: its live list of a type that it caches, or else
/// a list of their own, made when they were asked for.
template <class T>
class ComponentList {
public:
    static ComponentList Live(const std::vector<T*>& live) {
        ComponentList list;
        list._live = &live;
        return list;
    }
    static ComponentList Made(std::vector<T*> made) {
        ComponentList list;
        list._made = std::move(made);
        return list;
    }

    const std::vector<T*>& Items() const { return _live ? *_live : _made; }
    auto begin() const { return Items().begin(); }
    auto end() const { return Items().end(); }
    auto rbegin() const { return Items().rbegin(); }
    auto rend() const { return Items().rend(); }
    std::size_t size() const { return Items().size(); }
    T* operator[](std::size_t index) const { return Items()[index]; }

private:
    ComponentList() = default;

    const std::vector<T*>* _live = nullptr;
    std::vector<T*> _made;
};

} // namespace Vantrel
