/*
 * Declares the audio service and the configuration that builds it. The setters share one path:
 * `Change` compares, `SaveAndApply` stores all settings, and an apply method updates the affected
 * channel. `Initialize` must have loaded the settings before one of them is changed, or the change
 * raises. The mute stands outside this path and is never saved.
 */
#pragma once

#include "host/async/Combinators.h"
#include "runtime/audio/AudioPlayer.h"
#include "runtime/audio/IAudioManager.h"
#include "runtime/services/ServiceConfig.h"

#include <map>
#include <set>

namespace Vantrel {

// A forward declaration is enough for the shared pointer and keeps the data headers out of this
// one.
class IDataManager;

/// Until its players exist it plays nothing.
class AudioManager final : public IAudioManager {
public:
    AudioManager(std::shared_ptr<IDataManager> dataManager, std::string dataKey, AudioInfos infos);
    ~AudioManager() override;

    Task<> Initialize() override;

    bool IsMuted() const override { return _isMuted; }
    void SetMuted(bool isMuted) override;
    bool IsMusicEnabled() const override { return _data.isMusicEnabled; }
    void SetMusicEnabled(bool isEnabled) override {
        // The member pointer names the channel to refresh, so a music setting does not touch the
        // sound players.
        Change(_data.isMusicEnabled, isEnabled, &AudioManager::ApplyMusic);
    }
    bool IsSoundEnabled() const override { return _data.isSoundEnabled; }
    void SetSoundEnabled(bool isEnabled) override {
        Change(_data.isSoundEnabled, isEnabled, &AudioManager::ApplySound);
    }
    float MusicVolume() const override { return _data.musicVolume; }
    void SetMusicVolume(float volume) override { Change(_data.musicVolume, volume, &AudioManager::ApplyMusic); }
    float SoundVolume() const override { return _data.soundVolume; }
    void SetSoundVolume(float volume) override { Change(_data.soundVolume, volume, &AudioManager::ApplySound); }

    void PlayMusic(std::optional<AudioId> id, float volume = 1) override;
    void PauseMusic() override { ControlMusic(&AudioPlayer::Pause); }
    void ResumeMusic() override { ControlMusic(&AudioPlayer::Resume); }
    void StopMusic() override { ControlMusic(&AudioPlayer::Stop); }
    void PlaySound(AudioId id, float volume = 1) override;
    std::unique_ptr<IAudioManager> ToManaged(AudioPlayer& player) override;

private:
    class ManagedAudioManager;

    // The stored part of the state. It reads as off and silent until `Start` replaces it with the
    // loaded values or with its defaults, which are on and at full volume.
    struct Data {
        // Hands each field to a visitor under its storage name; renaming one would lose touch with
        // values saved under the old name.
        void Describe(auto member) {
            member("music_enabled", isMusicEnabled);
            member("sound_enabled", isSoundEnabled);
            member("music_volume", musicVolume);
            member("sound_volume", soundVolume);
        }

        bool isMusicEnabled = false;
        bool isSoundEnabled = false;
        float musicVolume = 0;
        float soundVolume = 0;
    };

    Task<> Start();
    // Both parameters are taken by value so that they live on in the coroutine while it waits.
    Task<> LoadClip(AudioId id, Task<Clip> load);
    using ApplyChannel = void (AudioManager::*)();

    void Change(bool& setting, bool value, ApplyChannel apply);
    void Change(float& setting, float value, ApplyChannel apply);
    /// Saves the settings, and brings the channel of the one that changed in line with them.
    void SaveAndApply(ApplyChannel apply);
    void ApplyMusic();
    void ApplySound();
    // Calls the given member on the music player, and does nothing before that player exists.
    void ControlMusic(void (AudioPlayer::*control)());
    void Play(AudioId id, float volume, AudioPlayer& player);

    std::shared_ptr<IDataManager> _dataManager;
    std::string _dataKey;
    AudioInfos _infos;
    // Holds loaded clips only; an id without a clip has no entry.
    std::map<AudioId, Clip> _clips;
    // Ids that may not play for now. `Play` adds them and a delayed call removes them.
    std::set<AudioId> _lockers;
    Host::SingleFlight<> _initializer;
    Handle<AudioPlayer> _musicPlayer;
    Handle<AudioPlayer> _soundPlayer;
    // Players of the managed views, not owned here. A view takes its player out when it goes.
    std::vector<Handle<AudioPlayer>> _managedPlayers;
    Data _data;
    // The music id last asked for, which `PlayMusic` falls back on.
    std::optional<AudioId> _music;
    bool _isMuted = false;
};

using ScriptableAudioManagerConfig = ScriptableServiceConfig<IAudioManager>;

// `entries` and `dataKey` are copied into each manager, so later edits here do not reach one that
// exists.
struct ScriptableAudioManagerConfigImpl final : ScriptableAudioManagerConfig {
    std::vector<std::type_index> DependentServices() const override;
    std::unique_ptr<IServiceInitializer> CreateInitializer(const ServiceDependencies& services) const override;

    /// Leaves one entry for each of the ids, in their order: the one there was, or one without a clip.
    void SetIds(const std::vector<AudioId>& ids);

    std::string dataKey = "audio";
    AudioInfos entries;
};

} // namespace Vantrel
