#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Vantrel {

/// What an effect does as its stacks come and go. A stack count includes that stack.
class IEffectItemConfig {
public:
    virtual ~IEffectItemConfig() = default;

    virtual const std::string& Id() const = 0;
    virtual int MaxCount() const = 0;
    virtual void Begin(int stackCount, float duration) const = 0;
    virtual void End(int stackCount) const = 0;
};

/// Any of the callbacks may be empty.
class EffectItemConfig final : public IEffectItemConfig {
public:
    using DurationCallback = std::function<void(float duration)>;

    static std::shared_ptr<EffectItemConfig> CreateStackablePermanentConfig(std::string id);
    /// One stack at a time: applying it again extends it, and it ends once.
    static std::shared_ptr<EffectItemConfig> CreateTemporaryConfig(std::string id, DurationCallback onBegin,
                                                                   DurationCallback onExtend,
                                                                   std::function<void()> onEnd);

    EffectItemConfig(std::string id, int maxCount, std::function<void(int stackCount, float duration)> onBegin = {},
                     std::function<void(int stackCount)> onEnd = {})
        : _id(std::move(id)), _maxCount(maxCount), _onBegin(std::move(onBegin)), _onEnd(std::move(onEnd)) {}

    const std::string& Id() const override { return _id; }
    int MaxCount() const override { return _maxCount; }
    void Begin(int stackCount, float duration) const override;
    void End(int stackCount) const override;

private:
    std::string _id;
    int _maxCount;
    std::function<void(int, float)> _onBegin;
    std::function<void(int)> _onEnd;
};

} // namespace Vantrel
