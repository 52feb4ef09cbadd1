/*
 * Builds the two common kinds of effect and forwards begin and end to callbacks that may be empty.
 * The temporary kind tells a first application from an extension by the stack count alone.
 */
#include "runtime/effects/EffectItemConfig.h"

namespace Vantrel {

std::shared_ptr<EffectItemConfig> EffectItemConfig::CreateStackablePermanentConfig(std::string id) {
    constexpr int MostStacks = 999;
    return std::make_shared<EffectItemConfig>(std::move(id), MostStacks);
}

std::shared_ptr<EffectItemConfig> EffectItemConfig::CreateTemporaryConfig(std::string id, DurationCallback onBegin,
                                                                          DurationCallback onExtend,
                                                                          std::function<void()> onEnd) {
    // With one stack allowed, applying again begins a second before the first is dropped. Begin
    // thus sees 2 and calls `onExtend`; the dropped stack ends with 2, which `end` ignores. Only
    // the last one ends with 1 and calls `onEnd`.
    const auto begin = [onBegin = std::move(onBegin), onExtend = std::move(onExtend)](int stackCount, float duration) {
        if (const DurationCallback& callback = stackCount == 1 ? onBegin : onExtend) {
            callback(duration);
        }
    };
    const auto end = [onEnd = std::move(onEnd)](int stackCount) {
        if (stackCount == 1 && onEnd) {
            onEnd();
        }
    };
    return std::make_shared<EffectItemConfig>(std::move(id), 1, begin, end);
}

void EffectItemConfig::Begin(int stackCount, float duration) const {
    if (_onBegin) {
        _onBegin(stackCount, duration);
    }
}

void EffectItemConfig::End(int stackCount) const {
    if (_onEnd) {
        _onEnd(stackCount);
    }
}

} // namespace Vantrel
