/*
 * Throws, moves, colours and draws short-lived sprites. `Play` throws a burst through `Emit`;
 * `Advance` throws what the rate owes, ages and moves every particle, then erases the dead, and
 * `Draw` only reads the result. Particles live in world space, so a moving node does not carry
 * along those already thrown. The bounds depend on whether there are particles at all, so filling
 * or emptying the list reports a change.
 */
#include "host/render/ParticleSystem.h"

namespace Host {
namespace {

template <class T>
T Sample(const std::vector<std::pair<float, T>>& keys, float time, T fallback) {
    // The first key later than `time`. The key before it is then at or before `time`, so the
    // division below is never by zero, even when two keys share a time. Outside the keys the
    // nearest end's value holds.
    const auto next = std::ranges::upper_bound(keys, time, {}, &std::pair<float, T>::first);
    if (keys.empty() || next == keys.begin() || next == keys.end()) {
        return keys.empty() ? fallback : next == keys.end() ? keys.back().second : next->second;
    }
    const auto& [start, value] = *std::prev(next);
    return Lerp(value, next->second, (time - start) / (next->first - start));
}

} // namespace

Color Gradient::At(float time) const {
    return Sample(colorKeys, time, Color{}).WithAlpha(Sample(alphaKeys, time, 1.0f));
}

Color ParticleColor::At(float time, float chance) const {
    switch (mode) {
    case Mode::Color: break;
    case Mode::Gradient: return gradients[0].At(time);
    case Mode::TwoColors: return Lerp(colors[0], colors[1], chance);
    case Mode::TwoGradients: return Lerp(gradients[0].At(time), gradients[1].At(time), chance);
    // Sampled by chance instead of time, so the particle keeps one colour for life.
    case Mode::RandomColor: return gradients[0].At(chance);
    }
    return colors[0];
}

void ParticleSystem::Play() {
    for (int count = 0; count < _settings.burst; ++count) {
        Emit();
    }
}

void ParticleSystem::Stop() {
    _particles.clear();
    MarkBoundsChanged();
}

void ParticleSystem::OnFirstFrame() {
    constexpr int WarmUpSteps = 60;
    for (int step = 0; step < WarmUpSteps && _settings.rate > 0; ++step) {
        // The steps together span the longest life: with a maximum of 3 seconds each advances
        // 0.05.
        Advance(_settings.lifetime.max / WarmUpSteps);
    }
}

void ParticleSystem::OnFrame(float delta) {
    if (GetNode().IsFrozenInTree() || (_particles.empty() && _settings.rate == 0)) {
        return;
    }
    Advance(delta);
    // True only on the frame that removed the last particle, since the check above returns early
    // from then on. `Stop` empties the list between frames and so raises no signal.
    if (_particles.empty() && _settings.rate == 0) {
        Stopped.Emit();
    }
}

void ParticleSystem::OnDeactivated() {
    Renderer::OnDeactivated();
    Stop();
}

Rect ParticleSystem::LocalBounds() const {
    // Speed 3 and lifetime 2 give 14, which is 7 more on each side: 6 flown and 1 to spare.
    const float reach = _particles.empty() ? 0 : 2 * _settings.speed.max * _settings.lifetime.max + 2;
    return Rect::Around(_settings.area.Center(), _settings.area.Size() + Vector2{reach, reach});
}

void ParticleSystem::Draw(Painter& painter, const Brush& brush, const Rect&) {
    // Cancels the node's own transform, because particle positions are already in the world.
    const Brush world = brush.Within(GetNode().LocalToWorld().Inverse());
    for (const Particle& particle : _particles) {
        Color color = _settings.startColor.At(0, particle.chance);
        if (_settings.colorOverLife) {
            color = color * _settings.colorOverLife->At(particle.age / particle.lifetime, particle.chance);
        }
        // Adding the chance gives each its own starting angle: spin 90 and chance 0.5 start at 45
        // degrees.
        const float angle = particle.spin * (particle.age + particle.chance);
        const Affine pose = Affine::From(particle.position, angle, {particle.scale, particle.scale});
        painter.Draw(world.Within(pose).Tinted(color), _settings.sprite, SpriteArea());
    }
}

void ParticleSystem::Prepare(Painter& painter, const Brush& brush) {
    painter.Prepare(brush, _settings.sprite, SpriteArea());
}

Rect ParticleSystem::SpriteArea() const {
    return Rect::Around({}, _settings.sprite.Size() / Sprite::UnitsPerCell);
}

void ParticleSystem::Emit() {
    if (_particles.empty()) {
        MarkBoundsChanged();
    }
    const auto pick = [this](ParticleSettings::Range range) { return _random.Range(range.min, range.max); };
    const Vector2 offset = _settings.area.Min() + _settings.area.Size() * Vector2{_random.Value(), _random.Value()};
    _particles.push_back({.position = GetNode().Position().Xy() + offset,
                          .velocity = Vector2{pick(_settings.speed), 0}.Rotated(pick(_settings.direction)),
                          .lifetime = pick(_settings.lifetime),
                          .scale = pick(_settings.scale),
                          .spin = pick(_settings.spin),
                          .chance = _random.Value()});
}

void ParticleSystem::Advance(float delta) {
    // The fraction left over is carried to the next call: rate 10 at 60 frames a second throws one
    // about every sixth frame.
    for (_owed += _settings.rate * delta; _owed >= 1; --_owed) {
        Emit();
    }
    const float middle = GetNode().Position().x;
    for (Particle& particle : _particles) {
        particle.age += delta;
        particle.velocity.y -= _settings.gravity * delta;
        particle.position += particle.velocity * delta;
        if (_settings.wrapWidth > 0) {
            // The remainder lies within half the width either way: with width 20, a particle 12 to
            // the right lands 8 to the left.
            particle.position.x = middle + std::remainder(particle.position.x - middle, _settings.wrapWidth);
        }
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (_particles.empty()) {
        MarkBoundsChanged();
    }
}

} // namespace Host
