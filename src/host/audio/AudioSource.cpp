/*
 * Plays a streamed tune and decoded sounds through SDL_mixer, whose channels are shared by all
 * sources. A shared map records which source last used a channel, so that volume, pause and stop
 * reach only the channels recorded for it. Started is emitted even when nothing can be heard.
 */
#include "host/audio/AudioSource.h"

#include "host/core/Context.h"
#include "host/core/Errors.h"
#include "host/core/Math.h"
#include "host/core/detail/FileStream.h"

#include <SDL_mixer.h>

#include <map>

namespace Host {
namespace {

/// Who last started each of the mixer's channels.
struct Channels {
    struct Use {
        const AudioSource* source;
        float volumeScale;
    };

    // Keyed by channel number. An entry outlasts its sound and is overwritten when the channel is
    // next used.
    std::map<int, Use> uses;
};

int ToMixerVolume(float volume) {
    // 0.5 gives 64 of 128, and 1.5 is held at 128. A negative number would make the mixer report
    // its volume instead of setting it.
    return RoundToInt(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

template <class Visit>
void ForEachChannel(const AudioSource* source, Visit visit) {
    for (const auto& [channel, use] : Shared<Channels>().uses) {
        if (use.source == source) {
            visit(channel, use.volumeScale);
        }
    }
}

} // namespace

void AudioSource::SetMuted(bool isMuted) {
    _isMuted = isMuted;
    Apply();
}

void AudioSource::SetVolume(float volume) {
    _volume = volume;
    Apply();
}

void AudioSource::Play(const AudioClip& clip) {
    _stream.reset();
    if (Shared<AudioDevice>().IsOpen()) {
        Mix_Music* music = Mix_LoadMUS_RW(OpenFileStream(clip.File()), 1);
        if (!music) {
            throw FileError(clip.File().string(), SDL_GetError());
        }
        _stream = std::shared_ptr<Mix_Music>(music, &Mix_FreeMusic);
        // Set before the tune starts, so that its first samples have the right volume.
        Apply();
        Mix_PlayMusic(music, _isLoop ? -1 : 1);
    }
    _state = State::Playing;
    Started.Emit(clip, Loudness());
}

bool AudioSource::IsPlaying() const {
    // Without a stream nothing tells when the tune would have ended, so it counts as playing until
    // paused or stopped.
    return _state == State::Playing && (!_stream || Mix_PlayingMusic() != 0);
}

void AudioSource::PlayOnce(AudioClip& clip, float volumeScale) {
    Mix_Chunk* chunk = clip.Decoded();
    // Gives -1 when all channels are busy; the sound is then dropped.
    if (const int channel = chunk ? Mix_GroupAvailable(-1) : -1; channel >= 0) {
        // Recorded before Apply, which finds the channel through this entry; otherwise the sound
        // would start at the previous user's volume.
        Shared<Channels>().uses[channel] = {this, volumeScale};
        Apply();
        Mix_PlayChannel(channel, chunk, 0);
    }
    Started.Emit(clip, Loudness() * volumeScale);
}

void AudioSource::Pause() {
    // A stopped source stays stopped, so a later Resume does not mark it as playing.
    _state = _state == State::Playing ? State::Paused : _state;
    if (_stream) {
        Mix_PauseMusic();
    }
    ForEachChannel(this, [](int channel, float) { Mix_Pause(channel); });
}

void AudioSource::Resume() {
    _state = _state == State::Paused ? State::Playing : _state;
    if (_stream) {
        Mix_ResumeMusic();
    }
    ForEachChannel(this, [](int channel, float) { Mix_Resume(channel); });
}

void AudioSource::Stop() {
    _state = State::Stopped;
    // Freeing music that is playing also halts it.
    _stream.reset();
    ForEachChannel(this, [](int channel, float) { Mix_HaltChannel(channel); });
}

void AudioSource::OnApplicationPause(bool isPaused) {
    // The device holds the stream, but only the source knows whether it should run again.
    if (!isPaused && _stream && _state == State::Playing) {
        Mix_ResumeMusic();
    }
}

void AudioSource::Apply() const {
    if (_stream) {
        Mix_VolumeMusic(ToMixerVolume(Loudness()));
    }
    ForEachChannel(this, [this](int channel, float scale) { Mix_Volume(channel, ToMixerVolume(Loudness() * scale)); });
}

} // namespace Host
