#pragma once

#include "runtime/effects/EffectItemConfig.h"
#include "runtime/effects/IEffectManager.h"

#include <vector>

namespace Vantrel {

class EffectItem;
class IScheduleManager;

/// Its stacks run out only as its owner advances the schedule manager.
class EffectManager final : public ObserverManager<EffectManagerObserver, IEffectManager> {
public:
    /// Raises for two configurations with one id.
    EffectManager(std::shared_ptr<IScheduleManager> scheduleManager,
                  const std::vector<std::shared_ptr<const IEffectItemConfig>>& configs);
    ~EffectManager() override;

    IEffectItem* GetItem(const std::string& id) override;
    void StopAll() override;
    void Dispose() override;

private:
    std::shared_ptr<IScheduleManager> _scheduleManager;
    std::vector<std::unique_ptr<EffectItem>> _items;
};

/// Several managers behind one; the first that knows an id answers. It relays only `OnItemBegin`.
class MultiEffectManager final : public ObserverManager<EffectManagerObserver, IEffectManager> {
public:
    explicit MultiEffectManager(std::vector<std::shared_ptr<IEffectManager>> managers);

    IEffectItem* GetItem(const std::string& id) override;
    void StopAll() override;
    void Dispose() override;

private:
    std::vector<std::shared_ptr<IEffectManager>> _managers;
    ObserverHandle _handle;
};

std::shared_ptr<IEffectManager> Combine(std::shared_ptr<IEffectManager> manager, std::shared_ptr<IEffectManager> other);

} // namespace Vantrel
