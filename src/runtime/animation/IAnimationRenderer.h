#pragma once

#include "runtime/core/MoveDirection.h"
#include "runtime/core/Vocabulary.h"

#include <functional>
#include <optional>
#include <string>

namespace Vantrel {

/// Moves an animation on in fixed steps of its owner's time.
class IAnimationUpdater {
public:
    virtual ~IAnimationUpdater() = default;

    /// From now on the animation moves only through `ProcessUpdate`, `interval` seconds at a time.
    virtual void SetUpdateInterval(float interval) = 0;
    virtual void ProcessUpdate(float delta) = 0;
};

/// Shows something animated. Each call that takes an id answers false when the id is unknown.
class IAnimationRenderer : public IAnimationUpdater {
public:
    virtual bool SetSkin(const std::string& id) = 0;
    /// Only left and right count.
    virtual void SetDirection(std::optional<MoveDirection> direction) = 0;
    /// The callback, which may be empty, runs when the animation ends; after every cycle, for a loop.
    virtual bool PlayAnimation(const std::string& id, std::function<void()> callback) = 0;
    virtual bool ClearAnimation(const std::string& id) = 0;
};

/// True at the animation's first end, false at once for an unknown id. If the animation is replaced before
/// then, its awaiter is freed.
inline Task<bool> PlayAnimationAsync(IAnimationRenderer& renderer, const std::string& id) {
    const CompletionSource<bool> source;
    if (!renderer.PlayAnimation(id, [source] { source.Complete(true); })) {
        source.Complete(false);
    }
    return source.GetTask();
}

} // namespace Vantrel
