#pragma once

#include "runtime/observers/ObserverManager.h"

#include <string>

namespace Vantrel {

/// Every stack is reported. A count includes the stack that is coming or going; a change is +1 or -1.
struct EffectItemObserver {
    std::function<void(int count, int change)> OnCountChanged;
    std::function<void()> OnBegin;
    std::function<void()> OnEnd;
};

/// One kind of timed effect. Each application is a stack with a timer and an amount of its own.
class IEffectItem : public IObserverManager<EffectItemObserver> {
public:
    virtual const std::string& Id() const = 0;
    virtual int Count() const = 0;
    /// The sum over the stacks.
    virtual float Amount() const = 0;
    /// Seconds, of the newest stack; zero without one.
    virtual float Duration() const = 0;
    virtual float ElapsedDuration() const = 0;
    virtual bool IsEffective() const = 0;
    /// Adds `count` stacks; beyond the most that the effect allows, the oldest are dropped.
    virtual void Apply(float duration, int count, float amount) = 0;
    /// Ends the oldest stack, or all of them.
    virtual void Stop(bool all) = 0;
};

struct EffectManagerObserver {
    std::function<void(IEffectItem& item, int count, int change)> OnItemCountChanged;
    std::function<void(IEffectItem& item)> OnItemBegin;
    std::function<void(IEffectItem& item)> OnItemEnd;
};

class IEffectManager : public IObserverManager<EffectManagerObserver> {
public:
    /// Null for an unknown id.
    virtual IEffectItem* GetItem(const std::string& id) = 0;
    virtual void StopAll() = 0;
    /// Cancels the timers without a report; the stacks stay as they are. Destruction does the same.
    virtual void Dispose() = 0;
};

/// Raises for an unknown id, as do the shorthands below.
IEffectItem& GetItemInternal(IEffectManager& manager, const std::string& id);

int GetItemCount(IEffectManager& manager, const std::string& id);
float GetItemAmount(IEffectManager& manager, const std::string& id);
float GetItemDuration(IEffectManager& manager, const std::string& id);
float GetItemElapsedDuration(IEffectManager& manager, const std::string& id);
bool IsItemEffective(IEffectManager& manager, const std::string& id);
void ApplyItem(IEffectManager& manager, const std::string& id, float duration, int count, float amount);
void StopItem(IEffectManager& manager, const std::string& id, bool all);

} // namespace Vantrel
