/*
 * Keeps the wanted output state in fields and writes all of it to the audio source after each
 * change.
 */
#include "runtime/audio/AudioPlayer.h"

namespace Vantrel {

void AudioPlayer::SetMuted(bool isMuted) {
    _isMuted = isMuted;
    Apply();
}

void AudioPlayer::SetLoop(bool isLoop) {
    _isLoop = isLoop;
    Apply();
}

void AudioPlayer::SetVolume(float volume) {
    _volume = volume;
    Apply();
}

void AudioPlayer::PlayMusic(const Clip& clip, float volume) {
    // The exchange stands first, so `_clip` is replaced even when the source is idle. Applying the
    // volume before the start keeps the first moment from sounding at the old one.
    const bool mustStart = std::exchange(_clip, clip) != clip || !_audioSource.IsPlaying();
    _musicVolume = volume;
    Apply();
    if (mustStart) {
        _audioSource.Play(*clip);
    }
}

void AudioPlayer::Apply() {
    _audioSource.SetMuted(_isMuted);
    _audioSource.SetLoop(_isLoop);
    _audioSource.SetVolume(_musicVolume * _volume);
}

} // namespace Vantrel
