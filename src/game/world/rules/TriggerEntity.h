#pragma once

#include "game/world/rules/WorldVocabulary.h"
#include "host/physics/Collider.h"

namespace App {

/// Sits beside a trigger collider, and tells the entity above it which other entities' sensors it meets.
/// Handlers are called in the order they were added, and only while both entities are alive.
class TriggerEntity final : public Component, public Host::IContactListener {
public:
    /// The entity that a collider is a sensor of, if it is a `T`; otherwise null.
    template <class T>
    static T* OwnerOf(const Host::Collider& collider) {
        const auto* sensor = collider.GetNode().Find<TriggerEntity>();
        return sensor ? dynamic_cast<T*>(sensor->_owner) : nullptr;
    }

    /// When a contact with a `T` begins.
    template <class T>
    void OnMeeting(std::function<void(T&)> handler) {
        _handlers.push_back({Typed(std::move(handler)), false});
    }

    /// In every step of such a contact.
    template <class T>
    void WhileTouching(std::function<void(T&)> handler) {
        _handlers.push_back({Typed(std::move(handler)), true});
    }

private:
    struct Handler {
        std::function<void(Entity&)> handle;
        bool repeats;
    };

    template <class T>
    static std::function<void(Entity&)> Typed(std::function<void(T&)> handler) {
        return [handler = std::move(handler)](Entity& other) {
            if (auto* typed = dynamic_cast<T*>(&other)) {
                handler(*typed);
            }
        };
    }

    void OnCreate() override { _owner = GetNode().FindAbove<Entity>(); }
    void OnTriggerBegin(Host::Collider& other) override { Dispatch(other, false); }
    void OnTriggerStay(Host::Collider& other) override { Dispatch(other, true); }

    void Dispatch(const Host::Collider& collider, bool isRepeat) const {
        Entity* other = _handlers.empty() ? nullptr : OwnerOf<Entity>(collider);
        for (const Handler& handler : _handlers) {
            if (other && other->IsAlive() && _owner->IsAlive() && (handler.repeats || !isRepeat)) {
                handler.handle(*other);
            }
        }
    }

    Entity* _owner = nullptr;
    std::vector<Handler> _handlers;
};

} // namespace App
