#pragma once

#include "host/audio/AudioClip.h"
#include "runtime/core/OrderedMap.h"
#include "runtime/core/Vocabulary.h"

#include <optional>
#include <typeindex>

namespace Vantrel {

/// A value of any enumeration. Values of different enumerations are different ids.
class AudioId {
public:
    template <class E>
        requires std::is_enum_v<E>
    AudioId(E value) : _type(typeid(E)), _value(static_cast<int>(value)) {}

    int Value() const { return _value; }

    friend auto operator<=>(const AudioId&, const AudioId&) = default;

private:
    std::type_index _type;
    int _value;
};

using Clip = std::shared_ptr<Host::AudioClip>;

/// What stands behind an id.
class IAudioInfo {
public:
    /// A play of the id is scaled by `volume`, and keeps the id from playing again for `lockDuration` seconds.
    IAudioInfo(float volume, float lockDuration) : _volume(volume), _lockDuration(lockDuration) {}
    virtual ~IAudioInfo() = default;

    float Volume() const { return _volume; }
    float LockDuration() const { return _lockDuration; }
    /// May give no clip.
    virtual Task<Clip> Load() const = 0;
    /// Another id to play in place of this one.
    virtual std::optional<AudioId> GenerateId() const { return std::nullopt; }

private:
    float _volume;
    float _lockDuration;
};

using AudioInfos = OrderedMap<AudioId, std::shared_ptr<const IAudioInfo>>;

/// A clip by resource path.
class AudioInfo final : public IAudioInfo {
public:
    explicit AudioInfo(std::string path, float volume = 1, float lockDuration = 0)
        : IAudioInfo(volume, lockDuration), _path(std::move(path)) {}

    Task<Clip> Load() const override;

private:
    std::string _path;
};

/// One of several other ids, drawn for each play.
class RandomAudioInfo final : public IAudioInfo {
public:
    /// Raises without ids.
    explicit RandomAudioInfo(std::vector<AudioId> ids, float volume = 1, float lockDuration = 0);

    Task<Clip> Load() const override { return Host::CompletedTask(Clip()); }
    std::optional<AudioId> GenerateId() const override;

private:
    std::vector<AudioId> _ids;
};

/// A clip that is at hand already.
class ScriptableAudioInfo final : public IAudioInfo {
public:
    explicit ScriptableAudioInfo(Clip clip = {}, float volume = 1, float lockDuration = 0)
        : IAudioInfo(volume, lockDuration), _audioClip(std::move(clip)) {}

    Task<Clip> Load() const override { return Host::CompletedTask(_audioClip); }

private:
    Clip _audioClip;
};

} // namespace Vantrel
