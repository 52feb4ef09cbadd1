#pragma once

#include "host/core/IntrusiveList.h"

#include <concepts>
#include <cstddef>
#include <memory>

namespace Host {

/// Work that is tied to an object and must end with it.
class Dependent : public ListLink<Dependent> {
public:
    /// Called after the dependent has been unlinked from its owner.
    virtual void OnOwnerExpired() = 0;

protected:
    ~Dependent() = default;
};

/// Something with an identity and a watched lifetime: handles to it go empty when it expires, and its
/// coroutines, tweens and signal connections end.
class Object {
public:
    Object() = default;
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsExpired() const { return _isExpired; }
    void AddDependent(Dependent& dependent) const { _dependents.PushBack(dependent); }
    /// True until the object expires; outlives it.
    const std::shared_ptr<bool>& AliveFlag() const;

protected:
    /// Happens by itself on destruction. A class whose suspended coroutines would touch its members as
    /// they unwind calls it first thing in its destructor.
    void Expire();

private:
    mutable std::shared_ptr<bool> _isAlive;
    mutable IntrusiveList<Dependent> _dependents;
    bool _isExpired = false;
};

[[noreturn]] void RaiseEmptyHandle();

/// A reference that may outlive its target. `T` is an `Object`, or an interface that one implements.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(U* target)
        : _target(target), _isAlive(target ? dynamic_cast<const Object&>(*target).AliveFlag() : nullptr) {}

    /// Null once the target has gone.
    T* Get() const { return _isAlive && *_isAlive ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    /// Raises once the target has gone.
    T& operator*() const {
        if (!*this) {
            RaiseEmptyHandle();
        }
        return *_target;
    }
    T* operator->() const { return &**this; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    T* _target = nullptr;
    std::shared_ptr<const bool> _isAlive;
};

template <class T>
Handle(T*) -> Handle<T>;

} // namespace Host
