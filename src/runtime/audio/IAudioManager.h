#pragma once

#include "runtime/audio/AudioInfo.h"
#include "runtime/services/Service.h"

namespace Vantrel {

class AudioPlayer;

/// Plays music and sounds by id. The switches and volumes are stored; the mute is not.
class IAudioManager : public ServiceAttribute<"Vantrel.IAudioManager"> {
public:
    virtual Task<> Initialize() = 0;

    virtual bool IsMuted() const = 0;
    virtual void SetMuted(bool isMuted) = 0;
    virtual bool IsMusicEnabled() const = 0;
    virtual void SetMusicEnabled(bool isEnabled) = 0;
    virtual bool IsSoundEnabled() const = 0;
    virtual void SetSoundEnabled(bool isEnabled) = 0;
    virtual float MusicVolume() const = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual float SoundVolume() const = 0;
    virtual void SetSoundVolume(float volume) = 0;

    /// Without an id, the last music again.
    virtual void PlayMusic(std::optional<AudioId> id, float volume = 1) = 0;
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    virtual void StopMusic() = 0;
    virtual void PlaySound(AudioId id, float volume = 1) = 0;

    /// A view that plays its sounds on another player, which follows the sound settings while the view lives.
    virtual std::unique_ptr<IAudioManager> ToManaged(AudioPlayer& player) = 0;
};

/// Another name for a manager: everything it is asked goes to that manager, for as long as it lives.
class AudioManagerAlias : public IAudioManager {
public:
    explicit AudioManagerAlias(IAudioManager& manager) : _manager(&manager) {}

    Task<> Initialize() override;
    bool IsMuted() const override;
    void SetMuted(bool isMuted) override;
    bool IsMusicEnabled() const override;
    void SetMusicEnabled(bool isEnabled) override;
    bool IsSoundEnabled() const override;
    void SetSoundEnabled(bool isEnabled) override;
    float MusicVolume() const override;
    void SetMusicVolume(float volume) override;
    float SoundVolume() const override;
    void SetSoundVolume(float volume) override;
    void PlayMusic(std::optional<AudioId> id, float volume) override;
    void PauseMusic() override;
    void ResumeMusic() override;
    void StopMusic() override;
    void PlaySound(AudioId id, float volume) override;
    std::unique_ptr<IAudioManager> ToManaged(AudioPlayer& player) override;

private:
    Handle<IAudioManager> _manager;
};

class NullAudioManager : public IAudioManager {
public:
    Task<> Initialize() override { return Host::CompletedTask(); }

    bool IsMuted() const override { return _isMuted; }
    void SetMuted(bool isMuted) override { _isMuted = isMuted; }
    bool IsMusicEnabled() const override { return _isMusicEnabled; }
    void SetMusicEnabled(bool isEnabled) override { _isMusicEnabled = isEnabled; }
    bool IsSoundEnabled() const override { return _isSoundEnabled; }
    void SetSoundEnabled(bool isEnabled) override { _isSoundEnabled = isEnabled; }
    float MusicVolume() const override { return _musicVolume; }
    void SetMusicVolume(float volume) override { _musicVolume = volume; }
    float SoundVolume() const override { return _soundVolume; }
    void SetSoundVolume(float volume) override { _soundVolume = volume; }

    void PlayMusic(std::optional<AudioId>, float) override {}
    void PauseMusic() override {}
    void ResumeMusic() override {}
    void StopMusic() override {}
    void PlaySound(AudioId, float) override {}
    /// This same manager, for as long as it lives.
    std::unique_ptr<IAudioManager> ToManaged(AudioPlayer&) override;

private:
    bool _isMuted = false;
    bool _isMusicEnabled = false;
    bool _isSoundEnabled = false;
    float _musicVolume = 0;
    float _soundVolume = 0;
};

} // namespace Vantrel
