#pragma once

#include "host/core/Object.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Host {

/// Calls its listeners in the order they were connected. A listener may connect others, which hear the
/// next emission, and may destroy the signal.
template <class... Arguments>
class Signal {
public:
    using Listener = std::function<void(Arguments...)>;

    /// The listener is called for as long as its owner lives.
    void Connect(const Object& owner, Listener listener) {
        auto slots = _slots ? std::make_shared<Slots>(*_slots) : std::make_shared<Slots>();
        std::erase_if(*slots, [](const Slot& slot) { return !slot.owner; });
        slots->push_back({&owner, std::make_shared<Listener>(std::move(listener))});
        _slots = std::move(slots);
    }

    void Clear() { _slots.reset(); }

    /// Whether an emission would reach anyone.
    bool IsHeard() const {
        return _slots && std::ranges::any_of(*_slots, [](const Slot& slot) { return static_cast<bool>(slot.owner); });
    }

    void Emit(Arguments... arguments) const {
        if (const auto slots = _slots) {
            for (const Slot& slot : *slots) {
                if (slot.owner) {
                    (*slot.listener)(arguments...);
                }
            }
        }
    }

private:
    struct Slot {
        Handle<const Object> owner;
        std::shared_ptr<Listener> listener;
    };
    using Slots = std::vector<Slot>;

    // Replaced, never changed, so that an emission needs no copy.
    std::shared_ptr<const Slots> _slots;
};

} // namespace Host
