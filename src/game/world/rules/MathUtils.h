#pragma once

#include "game/common/Vocabulary.h"

namespace App::MathUtils {

/// A fast approximation, in radians.
inline float Acos(float x) {
    const float square = x * x;
    return 1.5708f + (0.921784f * square * x - 0.939116f * x) / (1 - 1.28459f * square + 0.295624f * square * square);
}

/// In degrees; 0 when a vector is too short to have a direction.
inline float Angle(Vector2 from, Vector2 to) {
    const float lengths = std::sqrt(from.SquaredLength() * to.SquaredLength());
    return lengths < 1e-5f ? 0 : Acos(std::clamp(Dot(from, to) / lengths, -1.0f, 1.0f)) * 57.2958f;
}

/// Counter-clockwise is positive.
inline float SignedAngle(Vector2 from, Vector2 to) {
    return double{from.x} * to.y - double{from.y} * to.x < 0 ? -Angle(from, to) : Angle(from, to);
}

inline bool Approximately(Vector2 lhs, Vector2 rhs) {
    return (lhs - rhs).SquaredLength() < 0.01f;
}

/// Turns a missile whose picture points up along its flight, twenty times a second.
class HeadingTimer {
public:
    void Reset() { _timer = 0; }
    void Advance(float delta) { _timer += delta; }

    void TurnIfDue(Node& node, Vector2 velocity) {
        constexpr float Interval = 0.05f;
        if (_timer >= Interval) {
            _timer -= Interval;
            node.SetLocalRotation(SignedAngle({0, 1}, velocity));
        }
    }

private:
    float _timer = 0;
};

} // namespace App::MathUtils
