#pragma once

#include "game/common/Kinds.h"
#include "host/core/Errors.h"

#include <vector>

namespace App {

struct GunConfig {
    /// Seconds between shots.
    float FireInterval() const { return damage * bulletPerShoot / damePerSecond; }

    float damage = 0;
    float bulletPerShoot = 0;
    float damePerSecond = 0;
    /// The bullets that a pickup gives.
    int maxBullet = 0;
    /// Units a second.
    float speed = 0;
    /// For each bullet of a shot: its angle in degrees, and how far above the muzzle it starts.
    std::vector<int> angles;
    std::vector<float> startY;
    bool unlimitedBullet = false;
};

namespace GunHelper {

constexpr float BaseSpeed = 20;

/// Raises for a type that is not a gun.
inline GunConfig GunConfigs(BoosterType type) {
    switch (type) {
    case BoosterType::Default: return {1, 1, 2, 1, 10, {0}, {0}};
    case BoosterType::Gun1: return {1, 1, 4, 10, 10, {0}, {0}};
    case BoosterType::Gun2: return {1, 2, 8, 8, 10, {0, 0}, {0.12f, -0.12f}};
    case BoosterType::Gun3: return {1, 3, 12, 6, 10, {0, 0, 0}, {0.14f, 0, -0.14f}};
    case BoosterType::Gun4: return {4, 1, 20, 4, 4, {0}, {0}};
    default: throw Host::ArgumentOutOfRangeError("type");
    }
}

} // namespace GunHelper
} // namespace App
