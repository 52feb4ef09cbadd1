#pragma once

#include "host/physics/Shape.h"

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <utility>

namespace Host {

inline b2Vec2 ToBox2D(Vector2 vector) {
    return {vector.x, vector.y};
}

inline Vector2 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

/// Box2D's side of the run's physics. A fixture's group index is its collider's layer.
struct PhysicsWorld final : b2ContactFilter {
    PhysicsWorld() { world.SetContactFilter(this); }

    bool Meet(int layerA, int layerB) const { return (masks[layerA] >> layerB & 1) != 0; }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return Meet(a->GetFilterData().groupIndex, b->GetFilterData().groupIndex);
    }

    b2World world{{0, 0}};
    std::array<std::uint32_t, 32> masks{};
    std::uint64_t lastSerial = 0;
};

/// A polygon or circle after a transform, as Box2D wants it.
class ConvexShape {
public:
    ConvexShape(const Shape& shape, const Affine& transform) : _isCircle(shape.radius > 0) {
        if (_isCircle) {
            _circle.m_p = ToBox2D(transform.Apply(shape.points.at(0)));
            _circle.m_radius = shape.radius * transform.xAxis.Length();
            return;
        }
        // Filled in by hand: Box2D's own set-up asserts on a shape that an animation has squashed flat.
        const int count = std::min(static_cast<int>(shape.points.size()), b2_maxPolygonVertices);
        const bool isMirrored = transform.Determinant() < 0;
        _polygon.m_count = count;
        for (int index = 0; index < count; ++index) {
            _polygon.m_vertices[isMirrored ? count - 1 - index : index] = ToBox2D(transform.Apply(shape.points[index]));
        }
        for (int index = 0; index < count; ++index) {
            _polygon.m_normals[index] =
                b2Cross(_polygon.m_vertices[(index + 1) % count] - _polygon.m_vertices[index], 1);
            _polygon.m_normals[index].Normalize();
            _polygon.m_centroid += (1.0f / static_cast<float>(count)) * _polygon.m_vertices[index];
        }
    }

    const b2Shape& Get() const { return _isCircle ? static_cast<const b2Shape&>(_circle) : _polygon; }

private:
    bool _isCircle;
    b2CircleShape _circle;
    b2PolygonShape _polygon;
};

} // namespace Host
