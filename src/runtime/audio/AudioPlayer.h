/*
 * Wraps an audio source with a mute, a loop switch and two volumes. Music is remembered as the
 * current clip with its own volume, while sounds are fired once and leave both untouched.
 */
#pragma once

#include "host/audio/AudioSource.h"
#include "runtime/audio/AudioInfo.h"

namespace Vantrel {

/// One output channel.
class AudioPlayer final : public Component {
public:
    static constexpr std::string_view Path = "VX/Prefabs/Auxiliary/AudioPlayer";

    explicit AudioPlayer(Host::AudioSource& audioSource) : _audioSource(audioSource) {}

    bool IsMuted() const { return _isMuted; }
    void SetMuted(bool isMuted);
    bool IsLoop() const { return _isLoop; }
    void SetLoop(bool isLoop);
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    /// Music that is playing already runs on, and only takes the new volume.
    void PlayMusic(const Clip& clip, float volume);
    void PlaySound(const Clip& clip, float volume) { _audioSource.PlayOnce(*clip, volume); }
    void Pause() { _audioSource.Pause(); }
    void Resume() { _audioSource.Resume(); }
    void Stop() { _audioSource.Stop(); }

private:
    void Apply();

    Host::AudioSource& _audioSource;
    Clip _clip;
    // The volume of the channel, multiplied by `_musicVolume` for the source: 0.5 and 0.8 give
    // 0.4. Kept apart, either can change without losing the other.
    float _volume = 1;
    float _musicVolume = 1;
    bool _isMuted = false;
    bool _isLoop = false;
};

} // namespace Vantrel
