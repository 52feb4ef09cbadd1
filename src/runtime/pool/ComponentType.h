#pragma once

#include "runtime/core/Vocabulary.h"

#include <string>
#include <typeindex>

namespace Vantrel {

/// A component class, or an interface of one, as a value.
class ComponentType {
public:
    template <class T>
    static ComponentType Of() {
        // A handler for a pointer to a base catches a pointer to a derived class. Nothing else in the
        // language compares two types that are only known at run time.
        const Thrower raise = [] { throw static_cast<T*>(nullptr); };
        const Catcher catches = [](Thrower candidate) {
            try {
                candidate();
            } catch (const T*) {
                return true;
            } catch (...) {
                return false;
            }
            return false;
        };
        return {typeid(T), raise, catches};
    }

    std::type_index Id() const { return _id; }
    std::string Name() const;

    /// True for the type itself too. Slow for any other: cache the answer.
    bool IsBaseOf(const ComponentType& other) const { return _id == other._id || _catches(other._raise); }

private:
    using Thrower = void (*)();
    using Catcher = bool (*)(Thrower);

    ComponentType(std::type_index id, Thrower raise, Catcher catches) : _id(id), _raise(raise), _catches(catches) {}

    std::type_index _id;
    Thrower _raise;
    Catcher _catches;
};

[[noreturn]] void RaiseWrongComponent(const std::type_info& found, const std::type_info& wanted);

/// Raises an `InvalidCastError` for an object of another class.
template <class T, class From>
T& CheckedCast(From& object) {
    auto* converted = dynamic_cast<T*>(&object);
    if (!converted) {
        RaiseWrongComponent(typeid(object), typeid(T));
    }
    return *converted;
}

} // namespace Vantrel
