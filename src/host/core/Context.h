#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Host {

/// Owns what exists once in a run: the clock, the scene tree, the global service locator. One context
/// lives at a time. Its objects go in the reverse order of their making, so the next run starts clean.
class Context {
public:
    Context();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    /// Makes the run's `T`, for a type that needs arguments or stands behind the interface `T`.
    template <class T, class Implementation = T, class... Arguments>
    static Implementation& Emplace(Arguments&&... arguments) {
        Context& context = Current(Find<T>() != nullptr);
        auto object = std::make_shared<Implementation>(std::forward<Arguments>(arguments)...);
        _slot<T> = static_cast<T*>(object.get());
        context._entries.push_back({object, &_slot<T>});
        return *object;
    }

    /// The run's `T` if it has been made and is still there. Destructors use this rather than `Shared`.
    template <class T>
    static T* Find() {
        return static_cast<T*>(_slot<T>);
    }

    [[noreturn]] static void RaiseMissing(const std::type_info& type);

private:
    struct Entry {
        std::shared_ptr<void> object;
        void** slot;
    };

    static Context& Current(bool isSlotTaken);

    template <class T>
    static inline void* _slot = nullptr;

    std::vector<Entry> _entries;
};

/// The run's one `T`, made on first use if it needs no arguments.
template <class T>
T& Shared() {
    if (T* object = Context::Find<T>()) {
        return *object;
    }
    if constexpr (std::is_default_constructible_v<T>) {
        return Context::Emplace<T>();
    } else {
        Context::RaiseMissing(typeid(T));
    }
}

} // namespace Host
