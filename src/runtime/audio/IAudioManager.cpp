#include "runtime/audio/IAudioManager.h"

namespace Vantrel {
namespace {

/// Another name for a manager: everything it is asked goes to that manager.
class SameAudioManager final : public IAudioManager {
public:
    explicit SameAudioManager(IAudioManager& manager) : _manager(&manager) {}

    Task<> Initialize() override { return _manager->Initialize(); }
    bool IsMuted() const override { return _manager->IsMuted(); }
    void SetMuted(bool isMuted) override { _manager->SetMuted(isMuted); }
    bool IsMusicEnabled() const override { return _manager->IsMusicEnabled(); }
    void SetMusicEnabled(bool isEnabled) override { _manager->SetMusicEnabled(isEnabled); }
    bool IsSoundEnabled() const override { return _manager->IsSoundEnabled(); }
    void SetSoundEnabled(bool isEnabled) override { _manager->SetSoundEnabled(isEnabled); }
    float MusicVolume() const override { return _manager->MusicVolume(); }
    void SetMusicVolume(float volume) override { _manager->SetMusicVolume(volume); }
    float SoundVolume() const override { return _manager->SoundVolume(); }
    void SetSoundVolume(float volume) override { _manager->SetSoundVolume(volume); }
    void PlayMusic(std::optional<AudioId> id, float volume) override { _manager->PlayMusic(id, volume); }
    void PauseMusic() override { _manager->PauseMusic(); }
    void ResumeMusic() override { _manager->ResumeMusic(); }
    void StopMusic() override { _manager->StopMusic(); }
    void PlaySound(AudioId id, float volume) override { _manager->PlaySound(id, volume); }
    std::unique_ptr<IAudioManager> ToManaged(AudioPlayer& player) override { return _manager->ToManaged(player); }

private:
    Handle<IAudioManager> _manager;
};

} // namespace

std::unique_ptr<IAudioManager> NullAudioManager::ToManaged(AudioPlayer&) {
    return std::make_unique<SameAudioManager>(*this);
}

} // namespace Vantrel
