/*
 * Lets callers read or change an effect by id in one call. Each shorthand looks the item up
 * through `GetItemInternal`, which turns the manager's null into an exception, so none of them has
 * to check for it.
 */
#include "runtime/effects/IEffectManager.h"

#include "host/core/Errors.h"

namespace Vantrel {

IEffectItem& GetItemInternal(IEffectManager& manager, const std::string& id) {
    IEffectItem* item = manager.GetItem(id);
    if (!item) {
        throw Host::Error("Invalid booster");
    }
    return *item;
}

int GetItemCount(IEffectManager& manager, const std::string& id) {
    return GetItemInternal(manager, id).Count();
}

float GetItemAmount(IEffectManager& manager, const std::string& id) {
    return GetItemInternal(manager, id).Amount();
}

float GetItemDuration(IEffectManager& manager, const std::string& id) {
    return GetItemInternal(manager, id).Duration();
}

float GetItemElapsedDuration(IEffectManager& manager, const std::string& id) {
    return GetItemInternal(manager, id).ElapsedDuration();
}

bool IsItemEffective(IEffectManager& manager, const std::string& id) {
    // False means that the effect is known but has no stack; an unknown id raises instead.
    return GetItemInternal(manager, id).IsEffective();
}

void ApplyItem(IEffectManager& manager, const std::string& id, float duration, int count, float amount) {
    // With `EffectItem`, a count of zero or less adds nothing, but the id still has to exist.
    GetItemInternal(manager, id).Apply(duration, count, amount);
}

void StopItem(IEffectManager& manager, const std::string& id, bool all) {
    GetItemInternal(manager, id).Stop(all);
}

} // namespace Vantrel
