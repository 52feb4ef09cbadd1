#pragma once

#include "game/world/effects/Effects.h"

namespace App {

/// A bar over an enemy. It stays hidden until `TakeDamage` brings it out.
class HealthBar final : public Component {
public:
    /// Seconds that the points over the bar take to hop and fade.
    static constexpr float DUR_EFFECT_KILLED = 1.3f;

    HealthBar(Host::SpriteRenderer& healthRenderer, Host::TextRenderer& pointTxt)
        : _healthRenderer(healthRenderer), _pointTxt(pointTxt), _healthWidth(healthRenderer.Size().x) {}

    float MaxHealth() const { return _maxHealth; }
    void SetMaxHealth(float maxHealth);
    float Health() const { return _health; }
    void SetHealth(float health) { _health = health; }

    /// The fill shrinks towards its left end.
    void UpdateDisplay();
    void TakeDamage();
    void AnimPoint(int point);
    /// Undoes any sideways scaling.
    void Hide() { GetNode().SetLocalScale({1, GetNode().LocalScale().y}); }

private:
    void OnCreate() override { UpdateDisplay(); }

    Host::SpriteRenderer& _healthRenderer;
    Host::TextRenderer& _pointTxt;
    float _healthWidth;
    float _maxHealth = 0;
    float _health = 0;
    Host::Tween _tween;
};

} // namespace App
