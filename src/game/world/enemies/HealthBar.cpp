/*
 * Sizes a health bar's fill and shows or hides the bar.
 */
#include "game/world/enemies/HealthBar.h"

namespace App {

void HealthBar::SetMaxHealth(float maxHealth) {
    if (!Host::NearlyEqual(_maxHealth, maxHealth)) {
        _maxHealth = maxHealth;
        UpdateDisplay();
        GetNode().SetActive(false);
    }
}

void HealthBar::UpdateDisplay() {
    // Health 3 of 4 on a bar 2 wide gives 1.5, and the centre moves left by 0.25. The lower bound
    // of 1 prevents division by zero before a maximum is set.
    const float width = _healthWidth * std::max(_health, 0.0f) / std::max(_maxHealth, 1.0f);
    _healthRenderer.SetSize({width, _healthRenderer.Size().y});
    _healthRenderer.GetNode().SetLocalPosition({-(_healthWidth - width) / 2});
}

void HealthBar::TakeDamage() {
    GetNode().SetActive(true);
    Hide();
}

void HealthBar::AnimPoint(int point) {
    if (point != 0) {
        GetNode().SetLocalScale({1, 1});
        _tween.Kill();
        _tween = FloatPoints(_pointTxt, point, {-0.25f, -0.5f, 0}, DUR_EFFECT_KILLED);
    }
}

} // namespace App
