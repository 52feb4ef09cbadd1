#pragma once

#include "host/core/Signal.h"
#include "host/physics/Collider.h"

#include <array>
#include <tuple>
#include <vector>

namespace Host {

/// The run's 2D physics. It only moves when it is stepped.
///
/// Box2D solves the solid colliders. Triggers are tested here, because Box2D sees no overlap without a
/// dynamic body and cannot move a shape about on its body.
class Physics {
public:
    void SetGravity(Vector2 gravity);
    /// Colliders of these two layers meet; at first none do.
    void LetMeet(int layerA, int layerB);

    /// Moves the bodies and then reports contacts: collisions before triggers, lower layers before higher
    /// ones, older colliders before younger ones. What a callback switches off hears and causes no more.
    void Step(float delta);

    /// Whether a box meets a solid collider of the layer as it is moved down. A wall that merely touches the
    /// box's side does not count.
    bool CastBoxDown(const Rect& box, float distance, int layer) const;

private:
    /// Two colliders that touch, the one of the lower layer first.
    struct Pair {
        Pair(Collider& first, Collider& second);

        bool IsCurrent() const { return a && b && a->_serial == serialA && b->_serial == serialB; }
        auto Order() const { return std::tie(layerA, layerB, serialA, serialB); }
        friend bool operator<(const Pair& x, const Pair& y) { return x.Order() < y.Order(); }
        friend bool operator==(const Pair& x, const Pair& y) { return x.Order() == y.Order(); }

        Handle<Collider> a;
        Handle<Collider> b;
        int layerA;
        int layerB;
        std::uint64_t serialA;
        std::uint64_t serialB;
    };

    /// The pairs of this step and of the one before, each sorted.
    struct Pairs {
        void BeginStep();
        void Sort();
        static bool Has(const std::vector<Pair>& pairs, const Pair& pair);

        std::vector<Pair> now;
        std::vector<Pair> before;
    };

    using Callback = void (IContactListener::*)(Collider&);

    void FindCollisions();
    void FindOverlaps(Collider& trigger, std::uint32_t solidLayers);
    void Report();
    static void Deliver(const Pair& pair, Callback callback);

    std::array<std::vector<Collider*>, 32> _triggersByLayer;
    Pairs _collisions;
    Pairs _overlaps;
};

/// The host simulates nothing in three dimensions. A game that brings such a world steps it from here.
struct Physics3D {
    Signal<float> Stepped;
};

} // namespace Host
