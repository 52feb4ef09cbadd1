/*
 * Gives the geometry of the plane as plain values: vectors, rectangles and affine maps, with
 * scalar helpers to compare, round and blend. The y axis points up, and angles are in degrees,
 * counter-clockwise. `Affine` keeps the images of the two unit vectors and of the zero point, and
 * its other operations are derived from these.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Host {

constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;
constexpr float DegreesPerRadian = 180 / std::numbers::pi_v<float>;

struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr float SquaredLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SquaredLength()); }
    /// Zero for a vector too short to have a direction.
    Vector2 Normalized() const {
        const float length = Length();
        // (3, 4) has length 5 and gives (0.6, 0.8). The threshold also keeps a zero length out of
        // the division.
        return length > 1e-5f ? *this / length : Vector2{};
    }
    /// Turned counter-clockwise.
    Vector2 Rotated(float degrees) const {
        const float sine = std::sin(degrees * RadiansPerDegree);
        const float cosine = std::cos(degrees * RadiansPerDegree);
        // (1, 0) turned by 90 degrees gives (0, 1), but for rounding in the cosine.
        return {x * cosine - y * sine, x * sine + y * cosine};
    }

    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    friend constexpr bool operator==(Vector2, Vector2) = default;
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    // Multiplies axis by axis, as a scale does; the scalar product is `Dot`.
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vector2 operator/(Vector2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
};

/// A place in the plane with a depth; a smaller z is nearer the camera.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector2 Xy() const { return {x, y}; }

    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    friend constexpr bool operator==(Vector3, Vector3) = default;
    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float factor) { return {a.x * factor, a.y * factor, a.z * factor}; }
};

constexpr Vector3 WithDepth(Vector2 point, float z = 0) {
    return {point.x, point.y, z};
}

constexpr float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

/// Equal but for rounding noise.
constexpr bool NearlyEqual(Vector2 a, Vector2 b) {
    // Compares squares to spare the root. The tolerance is a fixed distance of 0.00001, however
    // large the coordinates are, unlike that of the scalar overload.
    return (a - b).SquaredLength() < 1e-5f * 1e-5f;
}

inline bool NearlyEqual(float a, float b) {
    // The tolerance grows with the values: around 1000 it is about 0.001. Near zero it all but
    // vanishes, so 0 and 1e-20 differ; the floor of eight denormal steps is there because the
    // comparison is strict, and without it 0 would not equal 0.
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

/// Not clamped: an amount outside [0, 1] overshoots.
template <class T>
constexpr T Lerp(T from, T to, float amount) {
    // From 10 to 20, an amount of 0.5 gives 15 and 1.5 gives 25.
    return from + (to - from) * amount;
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    // In the default rounding mode, which `lrint` follows, 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::lrint(value));
}

inline int FloorToInt(float value) {
    // Goes down, where a bare cast would cut toward zero: -0.5 gives -1, not 0.
    return static_cast<int>(std::floor(value));
}

/// An upright rectangle, from its lower left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // Expects `min` to be the lower left corner; swapped corners give a negative size, and such a
    // rectangle contains no point.
    static constexpr Rect Between(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static constexpr Rect Around(Vector2 center, Vector2 size) { return Between(center - size / 2, center + size / 2); }
    /// The least that holds both.
    static constexpr Rect Spanning(const Rect& a, const Rect& b) {
        // A rectangle without size still counts as a place: spanning `Rect{}` stretches the result
        // to (0, 0).
        return Between({std::min(a.x, b.x), std::min(a.y, b.y)},
                       {std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)});
    }

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return Min() + Size() / 2; }
    constexpr bool Contains(Vector2 point) const {
        // The left and lower edges belong to the rectangle, the right and upper ones do not. Of
        // two neighbours that meet at x = 10, only the right one contains a point there.
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    constexpr bool Overlaps(const Rect& other) const {
        // Strict on all sides, so rectangles that merely share an edge do not overlap.
        return other.x < x + width && x < other.x + other.width && other.y < y + height && y < other.y + other.height;
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Maps a point p to `xAxis * p.x + yAxis * p.y + origin`.
struct Affine {
    Vector2 xAxis{1, 0};
    Vector2 yAxis{0, 1};
    Vector2 origin;

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vector2 position, float degrees, Vector2 scale) {
        const Vector2 right = degrees == 0 ? Vector2{1, 0} : Vector2{1, 0}.Rotated(degrees);
        // The second axis is the first turned a quarter, so one rotation serves both. 90 degrees
        // with scale (2, 3) gives the axes (0, 2) and (-3, 0), but for rounding.
        return {right * scale.x, Vector2{-right.y, right.x} * scale.y, position};
    }

    constexpr Vector2 ApplyToDirection(Vector2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    constexpr Vector2 Apply(Vector2 point) const { return ApplyToDirection(point) + origin; }
    /// The upright rectangle around a transformed one.
    Rect Bounds(const Rect& rect) const {
        // The centre maps to the centre, and absolute values keep the size positive when the map
        // turns or mirrors. A 4 by 2 rectangle turned by 90 degrees gets a box of 2 by 4.
        return Rect::Around(Apply(rect.Center()), {std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height),
                                                   std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height)});
    }
    /// Negative when the map mirrors.
    constexpr float Determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }
    /// A map that flattens the plane has no inverse; it gives the map of everything to zero.
    constexpr Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) {
            // The empty braces give zero axes in place of the identity defaults.
            return {{}, {}, {}};
        }
        Affine inverse{Vector2{yAxis.y, -xAxis.y} / determinant, Vector2{-yAxis.x, xAxis.x} / determinant, {}};
        // Needs the inverted axes, so it comes after them. For a map that doubles and then moves
        // by (6, 0), the inverse halves and has the origin (-3, 0).
        inverse.origin = -inverse.ApplyToDirection(origin);
        return inverse;
    }

    friend constexpr bool operator==(const Affine&, const Affine&) = default;
    friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
        // The inner map acts first, so swapping the operands generally changes the result. Its
        // axes are directions and take no translation, while its origin is a point and does.
        return {outer.ApplyToDirection(inner.xAxis), outer.ApplyToDirection(inner.yAxis), outer.Apply(inner.origin)};
    }
};

} // namespace Host
