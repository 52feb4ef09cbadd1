#pragma once

#include "host/render/Renderer.h"
#include "host/scene/Roster.h"
#include "host/skeleton/SkeletonData.h"

#include <functional>

namespace Host {

/// One playing of an animation. It reports nothing more once it has been replaced or cleared.
struct TrackEntry {
    const SkeletonData::Animation* animation = nullptr;
    bool isLoop = false;
    /// Seconds since it began.
    float time = 0;
    /// At the end; of every cycle, for a loop.
    std::function<void()> onComplete;
    std::function<void(const std::string& name)> onEvent;
};

/// An animated rig on a node. It keeps time and reports events wherever it is, but is posed only as far
/// as it is drawn or followed. A `SkeletonRenderer` shows it in the world.
class Skeleton final : public Listed<Skeleton> {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {}
    explicit Skeleton(const std::string& path) : Skeleton(SkeletonData::Load(path)) {}

    const SkeletonData& Data() const { return *_data; }

    /// A higher track overrides what it keys. The new animation fades in briefly over the old one. Raises
    /// for an unknown name.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool isLoop);
    /// Null for an empty track.
    const TrackEntry* Current(int track) const;
    /// What the track keyed goes back to rest.
    void ClearTrack(int track);

    const Skin& GetSkin() const { return _skin; }
    void SetSkin(Skin skin) { _skin = std::move(skin); }
    /// Lays the named skins over each other in order. Raises for an unknown name.
    void SetSkins(std::initializer_list<std::string_view> names);

    /// Negative to face left.
    float ScaleX() const { return _scaleX; }
    void SetScaleX(float scale);
    void SetColor(Color color) { _color = color; }

    /// A new child node that stays on the bone's pivot.
    Node& FollowBone(std::string_view name);
    /// A new child node in whose space the box's rectangle lies where the box is. Active while the box is on.
    Node& FollowBox(std::string_view name);

    /// While the component is enabled and not frozen, the application calls this once a frame.
    void Advance(float delta);

    /// In the node's space.
    void Draw(Painter& painter, const Brush& brush);
    void Prepare(Painter& painter, const Brush& brush) const;

private:
    struct Track {
        std::shared_ptr<TrackEntry> entry;
        /// The pose that the entry fades in over.
        const SkeletonData::Animation* previous = nullptr;
        float previousTime = 0;
    };

    struct Follower {
        Node* node;
        int bone;
        /// -1 when it follows the bone itself.
        int box;
    };

    Track& TrackAt(int track);
    void AdvanceTrack(std::size_t index, float delta);
    Affine LocalPose(int bone) const;
    Affine Pose(int bone) const;
    Sprite Attachment(const std::string& name) const;
    Node& AddFollower(std::string_view name, int bone, int box);
    void MoveFollowers();

    std::shared_ptr<const SkeletonData> _data;
    std::vector<Track> _tracks;
    std::vector<Follower> _followers;
    std::vector<Affine> _poses;
    Skin _skin;
    Color _color;
    float _scaleX = 1;
};

class SkeletonRenderer final : public Renderer {
public:
    explicit SkeletonRenderer(Skeleton& skeleton) : _skeleton(skeleton) {}

private:
    Rect LocalBounds() const override;
    void Draw(Painter& painter, const Brush& brush, const Rect&) override { _skeleton.Draw(painter, brush); }
    void Prepare(Painter& painter, const Brush& brush) override { _skeleton.Prepare(painter, brush); }

    Skeleton& _skeleton;
};

} // namespace Host
