#pragma once

#include "game/progress/Progress.h"
#include "game/world/rules/GunHelper.h"
#include "game/world/rules/ICharacterManager.h"

namespace App {

/// Decides whether the hero may shoot, and pays for the shot.
class Gun final : public Vantrel::EntityComponent {
public:
    explicit Gun(Node& muzzle) : _muzzle(muzzle) {}

    BoosterType Type() const { return _type; }
    void SetType(BoosterType type);
    const GunConfig& Config() const { return _config; }
    Vector3 BulletPosition() const { return _muzzle.Position(); }

    /// False while it is not ready or has no bullet.
    bool Fire();

private:
    void OnBegin() override;
    void OnEnd() override { _scheduleFire.reset(); }

    Node& _muzzle;
    Inject<IShopBoosterManager> _shopBoosterManager;
    Inject<ICharacterManager> _characterManager{*this, EntityTag};
    Inject<IScheduleManager> _scheduleManager{*this, EntityTag};
    std::unique_ptr<IScheduleManager> _scheduleFire;
    BoosterType _type = BoosterType::Default;
    GunConfig _config = GunHelper::GunConfigs(_type);
    bool _canFire = true;
};

} // namespace App
