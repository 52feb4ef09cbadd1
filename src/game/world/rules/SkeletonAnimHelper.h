#pragma once

#include "game/common/Vocabulary.h"
#include "host/skeleton/Skeleton.h"

namespace App {

/// How the objects of the world work their skeletons.
class SkeletonAnimHelper final : public Component {
public:
    explicit SkeletonAnimHelper(Host::Skeleton& animation) : _animation(animation) {}

    Host::Skeleton& Animation() const { return _animation; }

    /// Faces the way that x points; a direction without x keeps the facing.
    void SetDirection(Vector2 direction) {
        if (direction.x != 0 && (direction.x > 0) != (_animation.ScaleX() > 0)) {
            _animation.SetScaleX(direction.x > 0 ? 1 : -1);
        }
    }

    /// An empty name plays nothing, and gives null.
    Host::TrackEntry* PlayAnimByName(std::string_view anim, bool loop, std::function<void()> complete = {},
                                     int trackIndex = 0) {
        if (anim.empty()) {
            return nullptr;
        }
        const auto entry = _animation.SetAnimation(trackIndex, anim, loop);
        entry->onComplete = std::move(complete);
        return entry.get();
    }

    void SetSkin(std::string_view skin) { _animation.SetSkins({skin}); }

private:
    Host::Skeleton& _animation;
};

} // namespace App
