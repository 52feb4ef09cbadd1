/*
 * Offers time step limits, a jump rule and booster numbers behind a service interface; the
 * implementation gets the first two from its creator and the rest from code.
 */
#pragma once

#include "game/progress/Progress.h"

namespace App {

/// What is the same in every level.
class IConfigManager : public ServiceAttribute<"App.IConfigManager"> {
public:
    /// Seconds.
    virtual float MinTimeStep() const = 0;
    virtual float MaxTimeStep() const = 0;
    virtual bool CanJumpEnemyHead() const = 0;
    virtual BoosterCounts InitialBoosters() const = 0;
    /// Draws a booster and its count.
    virtual std::pair<BoosterType, int> BoosterFromEnemy(EnemySkin enemyType) const = 0;
};

class DefaultConfigManager final : public IConfigManager {
public:
    // The values are stored as given and have no setters, so they stay the same for the object's
    // life.
    DefaultConfigManager(float minTimeStep, float maxTimeStep, bool canJumpEnemyHead)
        : _minTimeStep(minTimeStep), _maxTimeStep(maxTimeStep), _canJumpEnemyHead(canJumpEnemyHead) {}

    float MinTimeStep() const override { return _minTimeStep; }
    float MaxTimeStep() const override { return _maxTimeStep; }
    bool CanJumpEnemyHead() const override { return _canJumpEnemyHead; }
    // Built anew on each call, so a caller may change what it gets.
    BoosterCounts InitialBoosters() const override;
    std::pair<BoosterType, int> BoosterFromEnemy(EnemySkin enemyType) const override;

private:
    float _minTimeStep;
    float _maxTimeStep;
    bool _canJumpEnemyHead;
};

} // namespace App
