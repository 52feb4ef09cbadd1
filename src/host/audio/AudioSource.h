#pragma once

#include "host/audio/AudioClip.h"
#include "host/core/Signal.h"
#include "host/scene/Component.h"

namespace Host {

/// Plays one streamed clip, and any number of one-shots over it. Only one source streams at a time.
class AudioSource final : public Component {
public:
    void SetMuted(bool isMuted);
    void SetVolume(float volume);
    /// The volume, or zero while muted.
    float Loudness() const { return _isMuted ? 0 : _volume; }
    /// Counts from the next `Play`.
    void SetLoop(bool isLoop) { _isLoop = isLoop; }

    /// From the beginning.
    void Play(const AudioClip& clip);
    bool IsPlaying() const;
    void PlayOnce(AudioClip& clip, float volumeScale);
    /// These reach the one-shots too.
    void Pause();
    void Resume();
    void Stop();

    /// Each clip that starts, with the loudness it starts at.
    Signal<const AudioClip&, float> Started;

private:
    enum class State { Stopped, Playing, Paused };

    void OnApplicationPause(bool isPaused) override;
    void OnDestroy() override { Stop(); }
    void Apply() const;

    std::shared_ptr<void> _stream;
    State _state = State::Stopped;
    float _volume = 1;
    bool _isMuted = false;
    bool _isLoop = false;
};

} // namespace Host
