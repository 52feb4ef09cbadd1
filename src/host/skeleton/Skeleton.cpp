/*
 * Plays animations on numbered tracks and turns them into bone poses, slot pictures and follower
 * nodes. `Advance` moves each track's time, reports events and then places the followers; `Draw`
 * works out the poses afresh from the same times. Tracks are applied from the lowest up, each
 * sampling its keys over the result of those below, so whatever it leaves unkeyed shows through.
 * Animations, bones and boxes are referred to by pointer or index into the shared data, which the
 * skeleton keeps alive.
 */
#include "host/skeleton/Skeleton.h"

#include "host/core/Errors.h"

#include <fmt/core.h>

namespace Host {
namespace {

using Data = SkeletonData;

constexpr float FadeSeconds = 0.1f;

float Bend(Data::Curve curve, float share) {
    switch (curve) {
    case Data::Curve::Smooth: return share * share * (3 - 2 * share);
    case Data::Curve::Linear: break;
    case Data::Curve::In: return share * share;
    case Data::Curve::Out: return share * (2 - share);
    case Data::Curve::Step: return 0;
    }
    return share;
}

// Needs keys in order of time, which `ReadKeys` enforces. Before the first key and after the last,
// the nearest key's value holds. Between them the earlier key's curve counts: linear keys of 0 at
// 0 s and 10 at 0.4 s give 2.5 at 0.1 s.
Vector2 Sample(const Data::Keys& keys, float time, Vector2 unkeyed) {
    if (keys.empty()) {
        return unkeyed;
    }
    // Finds the first key strictly later than the time, so the division below is never by zero,
    // and of several keys at one time the last wins.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Data::Key::time);
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.end() ? keys.back().value : next->value;
    }
    const Data::Key& key = *std::prev(next);
    return Lerp(key.value, next->value, Bend(key.curve, (time - key.time) / (next->time - key.time)));
}

// Switches don't blend: the last entry already reached holds, and before the first one the
// fallback does. The result points into the switches or is the fallback itself, so it lives only
// as long as they do.
template <class T>
const T* Sample(const Data::Switches<T>& switches, float time, const T* unkeyed) {
    for (const auto& [from, value] : switches) {
        unkeyed = from <= time ? &value : unkeyed;
    }
    return unkeyed;
}

// A loop of 1 second that has run for 2.5 is at 0.5; an animation that doesn't loop stays on its
// last pose.
float LocalTime(const TrackEntry& entry) {
    const float duration = entry.animation->duration;
    return entry.isLoop ? std::fmod(entry.time, duration) : std::min(entry.time, duration);
}

template <class T>
const T& Require(const T* found, const Data& data, std::string_view kind, std::string_view name) {
    if (!found) {
        throw FileError(data.file, fmt::format("there is no {} \"{}\"", kind, name));
    }
    return *found;
}

} // namespace

std::shared_ptr<TrackEntry> Skeleton::SetAnimation(int track, std::string_view name, bool isLoop) {
    // Looked up before the track is touched, so an unknown name leaves the old animation playing.
    const auto& animation = Require(_data->FindAnimation(name), *_data, "animation", name);
    Track& slot = TrackAt(track);
    // An entry that was never advanced hasn't been seen, so the earlier pose is kept. If A is
    // playing and B and then C are set in the same frame, C fades in over A. The old pose is
    // frozen at the time it had reached.
    const bool hasShown = slot.entry && slot.entry->time > 0;
    slot.previousTime = hasShown ? LocalTime(*slot.entry) : slot.previousTime;
    slot.previous = hasShown ? slot.entry->animation : slot.previous;
    slot.entry = std::make_shared<TrackEntry>(TrackEntry{.animation = &animation, .isLoop = isLoop});
    return slot.entry;
}

const TrackEntry* Skeleton::Current(int track) const {
    return track >= 0 && track < std::ssize(_tracks) ? _tracks[track].entry.get() : nullptr;
}

void Skeleton::ClearTrack(int track) {
    // Drops the fade's old pose too, so the next animation on this track starts without a fade.
    TrackAt(track) = {};
}

void Skeleton::SetSkins(std::initializer_list<std::string_view> names) {
    // Put together apart from the current skin, which stays as it is if a name is unknown. The
    // result takes the first name that isn't empty.
    Skin skin;
    for (const std::string_view name : names) {
        skin.name = skin.name.empty() ? name : skin.name;
        skin.Add(Require(_data->FindSkin(name), *_data, "skin", name));
    }
    _skin = std::move(skin);
}

void Skeleton::SetScaleX(float scale) {
    _scaleX = scale;
    MoveFollowers();
}

Node& Skeleton::FollowBone(std::string_view name) {
    const auto& bone = Require(_data->FindBone(name), *_data, "bone", name);
    // The item is a reference into the data's vector, so its distance from the start is its index.
    return AddFollower(name, static_cast<int>(&bone - _data->bones.data()), -1);
}

Node& Skeleton::FollowBox(std::string_view name) {
    const auto& box = Require(_data->FindBox(name), *_data, "box", name);
    return AddFollower(name, box.bone, static_cast<int>(&box - _data->boxes.data()));
}

void Skeleton::Advance(float delta) {
    // The size is read again on each turn because a callback may add a track. One added here is
    // advanced in this same call.
    for (std::size_t index = 0; index < _tracks.size(); ++index) {
        AdvanceTrack(index, delta);
    }
    MoveFollowers();
}

void Skeleton::Draw(Painter& painter, const Brush& brush) {
    _poses.clear();
    for (const Data::Bone& bone : _data->bones) {
        const int index = static_cast<int>(_poses.size());
        // Parents come before their children in the data, so the parent's pose is already in the
        // list. A bone without a parent goes through `Pose`, which brings in the horizontal scale.
        _poses.push_back(bone.parent < 0 ? Pose(index) : _poses[bone.parent] * LocalPose(index));
    }
    for (std::size_t index = 0; index < _data->slots.size(); ++index) {
        const Data::Slot& slot = _data->slots[index];
        const std::string* attachment = &slot.attachment;
        // Only x is used; alpha is kept as a vector to share the key sampling with the bones.
        Vector2 alpha{1, 0};
        for (const Track& track : _tracks) {
            if (track.entry) {
                const auto& keys = track.entry->animation->slots[index];
                attachment = Sample(keys.attachment, LocalTime(*track.entry), attachment);
                alpha = Sample(keys.alpha, LocalTime(*track.entry), alpha);
            }
        }
        painter.Draw(brush.Within(_poses[slot.bone]).Tinted(_color.WithAlpha(_color.a * alpha.x)),
                     Attachment(*attachment), _data->sheetArea);
    }
}

// Goes through every picture a slot can show, at rest or in any animation, but only as the current
// skin maps them.
void Skeleton::Prepare(Painter& painter, const Brush& brush) const {
    const auto prepare = [&](const std::string& name) { painter.Prepare(brush, Attachment(name), _data->sheetArea); };
    for (std::size_t index = 0; index < _data->slots.size(); ++index) {
        prepare(_data->slots[index].attachment);
        for (const Data::Animation& animation : _data->animations) {
            for (const auto& [time, name] : animation.slots[index].attachment) {
                prepare(name);
            }
        }
    }
}

Skeleton::Track& Skeleton::TrackAt(int track) {
    constexpr int MostTracks = 16;
    if (track < 0 || track >= MostTracks) {
        throw ArgumentOutOfRangeError("track");
    }
    // Asking for track 3 first creates empty tracks 0 to 2 as well. Growing may move the tracks,
    // so don't keep a reference to one across a callback or another call of this.
    _tracks.resize(std::max<std::size_t>(_tracks.size(), track + 1));
    return _tracks[track];
}

void Skeleton::AdvanceTrack(std::size_t index, float delta) {
    // Held here, since a callback may replace it.
    const std::shared_ptr<TrackEntry> entry = _tracks[index].entry;
    if (!entry) {
        return;
    }
    const float duration = entry->animation->duration;
    const float from = entry->time;
    const float to = entry->time += delta;
    // Looks the track up by index each time, since a callback may have grown the list. Once the
    // entry is replaced, its remaining reports are dropped.
    const auto isCurrent = [&] { return _tracks[index].entry == entry; };
    const int lastCycle = entry->isLoop ? FloorToInt(to / duration) : 0;
    // Walks through every cycle the step touches. With a duration of 1 and a step from 0.9 to 1.1,
    // an event at 0.95 is reported first, then the end of cycle 0, then an event at 0.05 of cycle
    // 1.
    for (int cycle = entry->isLoop ? FloorToInt(from / duration) : 0; cycle <= lastCycle; ++cycle) {
        const float start = static_cast<float>(cycle) * duration;
        for (const auto& [time, name] : entry->animation->events) {
            // The start of the step counts and its end doesn't, so an event at 0 is reported on
            // the first advance and none is reported by two adjoining steps.
            if (from <= start + time && start + time < to && isCurrent() && entry->onEvent) {
                entry->onEvent(name);
            }
        }
        const bool hasEnded = entry->isLoop ? cycle < lastCycle : from < duration && duration <= to;
        if (hasEnded && isCurrent() && entry->onComplete) {
            entry->onComplete();
        }
    }
}

// The channels are rotation in x, movement and scale, starting from rest.
Affine Skeleton::LocalPose(int bone) const {
    using Channels = std::array<Vector2, 3>;
    const auto apply = [bone](const Data::Animation& animation, float time, const Channels& below) {
        const auto& keys = animation.bones[bone];
        return Channels{Sample(keys.rotate, time, below[0]), Sample(keys.move, time, below[1]),
                        Sample(keys.scale, time, below[2])};
    };
    Channels channels{Vector2{}, Vector2{}, Vector2{1, 1}};
    for (const Track& track : _tracks) {
        if (!track.entry) {
            continue;
        }
        Channels posed = apply(*track.entry->animation, LocalTime(*track.entry), channels);
        // Old and new are both sampled over the tracks below, so a channel that only the old
        // animation keyed fades back to those. At 0.025 s the new pose has a quarter of the
        // weight.
        if (track.previous && track.entry->time < FadeSeconds) {
            const Channels old = apply(*track.previous, track.previousTime, channels);
            for (std::size_t channel = 0; channel < posed.size(); ++channel) {
                posed[channel] = Lerp(old[channel], posed[channel], track.entry->time / FadeSeconds);
            }
        }
        channels = posed;
    }
    const Vector2 pivot = _data->bones[bone].pivot;
    // Turns and scales about the pivot instead of the origin; with the channels at rest this
    // changes nothing.
    return Affine::From(pivot + channels[1], channels[0].x, channels[2]) * Affine{.origin = -pivot};
}

Affine Skeleton::Pose(int bone) const {
    const int parent = _data->bones[bone].parent;
    // Climbs the parents instead of reading `_poses`, which is only brought up to date by `Draw`.
    return (parent < 0 ? Affine{.xAxis = {_scaleX, 0}} : Pose(parent)) * LocalPose(bone);
}

Sprite Skeleton::Attachment(const std::string& name) const {
    // The skin comes first, even where it maps the name to an empty sprite, which hides the part.
    const auto skinned = _skin.attachments.find(name);
    return skinned != _skin.attachments.end() ? skinned->second : _data->atlas->Find(name);
}

Node& Skeleton::AddFollower(std::string_view name, int bone, int box) {
    Node& node = GetNode().AddChild(std::string(name));
    _followers.push_back({&node, bone, box});
    MoveFollowers();
    return node;
}

void Skeleton::MoveFollowers() {
    for (const auto& [node, bone, box] : _followers) {
        const bool* isOn = box < 0 ? nullptr : &_data->boxes[box].isOn;
        for (const Track& track : _tracks) {
            if (isOn && track.entry) {
                isOn = Sample(track.entry->animation->boxes[box], LocalTime(*track.entry), isOn);
            }
        }
        if (!isOn || *isOn) {
            const Affine pose = Pose(bone);
            // A mirrored pose is split into a negative x scale and the turn that is left. With a
            // scale of -1 and an unturned bone, the x axis (-1, 0) is flipped back, giving no
            // rotation and a scale of (-1, 1) instead of half a turn.
            const Vector2 xAxis = pose.Determinant() < 0 ? -pose.xAxis : pose.xAxis;
            // A box's rectangle is already in the rig's rest space, so its node follows the
            // origin; a bone's node goes to the pivot.
            node->SetLocalPosition(WithDepth(pose.Apply(isOn ? Vector2{} : _data->bones[bone].pivot)));
            node->SetLocalRotation(std::atan2(xAxis.y, xAxis.x) * DegreesPerRadian);
            node->SetLocalScale({std::copysign(xAxis.Length(), pose.Determinant()), pose.yAxis.Length()});
        }
        node->SetActive(!isOn || *isOn);
    }
}

Rect SkeletonRenderer::LocalBounds() const {
    const Data& data = _skeleton.Data();
    // A square around the origin that ignores the current pose. A sheet area of 4 by 3 with a
    // reach of 1 gives a side of 10.
    const float side = 2 * (std::max(data.sheetArea.width, data.sheetArea.height) + data.reach);
    return Rect::Around({}, {side, side});
}

} // namespace Host
