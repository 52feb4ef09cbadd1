#pragma once

#include "host/core/Random.h"
#include "host/core/Signal.h"
#include "host/render/Renderer.h"

namespace Host {

/// Colours and opacities over a span from 0 to 1, each with keys of its own in rising order.
struct Gradient {
    Color At(float time) const;

    std::vector<std::pair<float, Color>> colorKeys;
    std::vector<std::pair<float, float>> alphaKeys;
};

/// How particles get their colour.
struct ParticleColor {
    enum class Mode { Color, Gradient, TwoColors, TwoGradients, RandomColor };

    /// `chance` is the particle's own number from 0 to 1.
    Color At(float time, float chance) const;

    Mode mode = Mode::Color;
    std::array<Color, 2> colors;
    std::array<Gradient, 2> gradients;
};

struct ParticleSettings {
    struct Range {
        float min = 0;
        float max = 0;
    };

    Sprite sprite;
    /// Thrown at once by `Play`.
    int burst = 0;
    /// Particles a second. Such a system plays by itself and never stops, and starts as if it had long been going.
    float rate = 0;
    /// Where they start, around the node.
    Rect area;
    Range lifetime{1, 1};
    Range speed;
    /// Degrees counter-clockwise from the right.
    Range direction{0, 360};
    /// Times the sprite's own size.
    Range scale{1, 1};
    /// Degrees a second.
    Range spin;
    float gravity = 0;
    /// Particles that leave this width around the node come back on its other side; 0 for no wrapping.
    float wrapWidth = 0;
    ParticleColor startColor;
    std::optional<ParticleColor> colorOverLife;
};

/// Small sprites that fly through the world by themselves. They are only for show, and leave the run's
/// random source alone.
class ParticleSystem final : public Renderer {
public:
    explicit ParticleSystem(ParticleSettings settings) : _settings(std::move(settings)) {}

    /// The bounds in which it is drawn follow what is changed here before the next drawing.
    ParticleSettings& Settings() {
        MarkBoundsChanged();
        return _settings;
    }

    void Play();
    /// Removes the particles, without a report.
    void Stop();

    /// When the last particle of a burst has gone.
    Signal<> Stopped;

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0;
        float lifetime;
        float scale;
        float spin;
        float chance;
    };

    void OnFirstFrame() override;
    void OnFrame(float delta) override;
    void OnDeactivated() override;
    Rect LocalBounds() const override;
    void Draw(Painter& painter, const Brush& brush, const Rect& view) override;
    void Prepare(Painter& painter, const Brush& brush) override;
    Rect SpriteArea() const;
    void Emit();
    void Advance(float delta);

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    Random _random;
    float _owed = 0;
};

} // namespace Host
