/*
 * Forwards each call of an alias to the manager behind it and holds no settings itself. A subclass
 * can therefore override a few calls, such as the playing of sounds, and still share the rest.
 */
#include "runtime/audio/IAudioManager.h"

namespace Vantrel {

Task<> AudioManagerAlias::Initialize() {
    return _manager->Initialize();
}
bool AudioManagerAlias::IsMuted() const {
    return _manager->IsMuted();
}
void AudioManagerAlias::SetMuted(bool isMuted) {
    _manager->SetMuted(isMuted);
}
bool AudioManagerAlias::IsMusicEnabled() const {
    return _manager->IsMusicEnabled();
}
void AudioManagerAlias::SetMusicEnabled(bool isEnabled) {
    _manager->SetMusicEnabled(isEnabled);
}
bool AudioManagerAlias::IsSoundEnabled() const {
    return _manager->IsSoundEnabled();
}
void AudioManagerAlias::SetSoundEnabled(bool isEnabled) {
    _manager->SetSoundEnabled(isEnabled);
}
float AudioManagerAlias::MusicVolume() const {
    return _manager->MusicVolume();
}
void AudioManagerAlias::SetMusicVolume(float volume) {
    _manager->SetMusicVolume(volume);
}
float AudioManagerAlias::SoundVolume() const {
    return _manager->SoundVolume();
}
void AudioManagerAlias::SetSoundVolume(float volume) {
    _manager->SetSoundVolume(volume);
}
void AudioManagerAlias::PlayMusic(std::optional<AudioId> id, float volume) {
    _manager->PlayMusic(id, volume);
}
void AudioManagerAlias::PauseMusic() {
    _manager->PauseMusic();
}
void AudioManagerAlias::ResumeMusic() {
    _manager->ResumeMusic();
}
void AudioManagerAlias::StopMusic() {
    _manager->StopMusic();
}
void AudioManagerAlias::PlaySound(AudioId id, float volume) {
    _manager->PlaySound(id, volume);
}
std::unique_ptr<IAudioManager> AudioManagerAlias::ToManaged(AudioPlayer& player) {
    // The view is made by the manager itself, so it hangs on that manager and not on this alias.
    return _manager->ToManaged(player);
}

std::unique_ptr<IAudioManager> NullAudioManager::ToManaged(AudioPlayer&) {
    // The player is ignored, since nothing is ever played. An alias rather than a new null manager
    // lets the view and this object share the same settings.
    return std::make_unique<AudioManagerAlias>(*this);
}

} // namespace Vantrel
