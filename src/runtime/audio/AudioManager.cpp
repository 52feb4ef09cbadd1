/*
 * Resolves audio ids to clips and plays them on a music player, a sound player or a managed
 * player. `Start` loads the settings, creates the two players and then fills `_clips`; until the
 * players exist, music and sound requests are ignored. Every play ends in `Play`, which follows
 * generated ids, scales the volume and keeps the locks. Changed settings are saved first and then
 * pushed to the players.
 */
#include "runtime/audio/AudioManager.h"

#include "host/scene/Resources.h"
#include "host/scene/SceneTree.h"
#include "runtime/data/DataManager.h"

#include <fmt/core.h>

namespace Vantrel {

/// The settings are the owner's; only the sounds go to a player of its own.
class AudioManager::ManagedAudioManager final : public AudioManagerAlias {
public:
    ManagedAudioManager(AudioManager& owner, AudioPlayer& player)
        : AudioManagerAlias(owner), _owner(&owner), _player(&player) {}

    // The handle tells whether the owner is still there; if so, the player must leave its list to
    // stop following the sound settings.
    ~ManagedAudioManager() override {
        if (_owner) {
            std::erase(_owner->_managedPlayers, _player);
        }
    }

    // A view does not start its owner; that is left to whoever holds the owner.
    Task<> Initialize() override { return Host::CompletedTask(); }
    void PlaySound(AudioId id, float volume) override { _owner->Play(id, volume, *_player); }

private:
    Handle<AudioManager> _owner;
    Handle<AudioPlayer> _player;
};

AudioManager::AudioManager(std::shared_ptr<IDataManager> dataManager, std::string dataKey, AudioInfos infos)
    : _dataManager(std::move(dataManager)), _dataKey(std::move(dataKey)), _infos(std::move(infos)) {}

AudioManager::~AudioManager() {
    // Both players hang on the persistent node, so they would outlive the manager. Managed players
    // belong to others and are left alone.
    for (const AudioPlayer* player : {_musicPlayer.Get(), _soundPlayer.Get()}) {
        if (player) {
            player->GetNode().Destroy();
        }
    }
}

Task<> AudioManager::Initialize() {
    return _initializer.Run([this] { return Start(); });
}

void AudioManager::SetMuted(bool isMuted) {
    if (std::exchange(_isMuted, isMuted) != isMuted) {
        ApplyMusic();
        ApplySound();
    }
}

void AudioManager::PlayMusic(std::optional<AudioId> id, float volume) {
    // Without an id there must be an earlier one in `_music`; otherwise nothing happens.
    if (_musicPlayer && (id || _music)) {
        Play(id ? *id : *_music, volume, *_musicPlayer);
    }
}

void AudioManager::PlaySound(AudioId id, float volume) {
    if (_soundPlayer) {
        Play(id, volume, *_soundPlayer);
    }
}

std::unique_ptr<IAudioManager> AudioManager::ToManaged(AudioPlayer& player) {
    _managedPlayers.emplace_back(&player);
    // Before `Start` there is nothing to copy; the player is already listed by then, so the
    // `ApplySound` in `Start` reaches it.
    if (_soundPlayer) {
        player.SetMuted(_soundPlayer->IsMuted());
        player.SetVolume(_soundPlayer->Volume());
    }
    return std::make_unique<ManagedAudioManager>(*this, player);
}

Task<> AudioManager::Start() {
    // The data manager has to be ready before the settings are read from it below.
    co_await _dataManager->Initialize();
    const auto player = co_await Shared<Host::Resources>().LoadAsync<Host::Template>(std::string(AudioPlayer::Path));
    Node& persistent = Shared<Host::SceneTree>().Persistent();
    _musicPlayer = &persistent.Instantiate(*player, "MusicPlayer").Get<AudioPlayer>();
    _musicPlayer->SetLoop(true);
    _soundPlayer = &persistent.Instantiate(*player, "SoundPlayer").Get<AudioPlayer>();
    // The mute is not stored, so each start begins unmuted, whatever was set before.
    _isMuted = false;
    _data = _dataManager->Get(_dataKey, Data{true, true, 1, 1});
    ApplyMusic();
    ApplySound();

    // All loads are collected before the wait, so none has to finish before the next is requested.
    std::vector<Task<>> loads;
    for (const auto& [id, info] : _infos) {
        loads.push_back(LoadClip(id, info->Load()));
    }
    co_await Host::WhenAll(std::move(loads));
}

Task<> AudioManager::LoadClip(AudioId id, Task<Clip> load) {
    // An info may yield no clip, as a random one does; its id then stays out of `_clips`.
    if (Clip clip = co_await load) {
        _clips[id] = std::move(clip);
    }
}

void AudioManager::Change(bool& setting, bool value, ApplyChannel apply) {
    if (std::exchange(setting, value) != value) {
        SaveAndApply(apply);
    }
}

void AudioManager::Change(float& setting, float value, ApplyChannel apply) {
    // A change too small to count is neither kept nor saved.
    if (!Host::NearlyEqual(setting, value)) {
        setting = value;
        SaveAndApply(apply);
    }
}

void AudioManager::SaveAndApply(ApplyChannel apply) {
    // `Start` creates the sound player and reads the settings without a suspension between, so its
    // presence shows that `_data` is loaded.
    if (!_soundPlayer) {
        throw Host::InvalidOperationError("The audio settings have not been loaded yet");
    }
    _dataManager->Set(_dataKey, _data);
    (this->*apply)();
}

void AudioManager::ApplyMusic() {
    if (_musicPlayer) {
        // Disabled music is only muted, not stopped, so it runs on silently and is heard again
        // when enabled.
        _musicPlayer->SetMuted(!_data.isMusicEnabled || _isMuted);
        _musicPlayer->SetVolume(_data.musicVolume);
    }
}

void AudioManager::ApplySound() {
    std::vector players = _managedPlayers;
    // The own sound player joins a local copy, so `_managedPlayers` keeps only foreign ones. It
    // may still be null here, which the loop skips.
    players.insert(players.begin(), _soundPlayer);
    for (const Handle<AudioPlayer>& player : players) {
        if (player) {
            player->SetMuted(!_data.isSoundEnabled || _isMuted);
            player->SetVolume(_data.soundVolume);
            if (!_data.isSoundEnabled) {
                player->Stop();
            }
        }
    }
}

void AudioManager::ControlMusic(void (AudioPlayer::*control)()) {
    if (_musicPlayer) {
        (*_musicPlayer.*control)();
    }
}

void AudioManager::Play(AudioId id, float volume, AudioPlayer& player) {
    const bool isMusic = &player == _musicPlayer.Get();
    if (isMusic) {
        _music = id;
    }
    const auto info = _infos.ValueOr(id);
    if (!info) {
        throw Host::KeyNotFoundError(fmt::format("The audio id {} is unknown", id.Value()));
    }
    // Locks go by id alone, so one taken on any player holds for all of them.
    if (_lockers.contains(id)) {
        return;
    }
    const float scaled = info->Volume() * volume;
    if (const std::optional<AudioId> other = info->GenerateId()) {
        Play(*other, scaled, player);
        return;
    }
    if (!_clips.contains(id)) {
        throw Host::KeyNotFoundError(fmt::format("The audio id {} has no clip", id.Value()));
    }
    isMusic ? player.PlayMusic(_clips.at(id), scaled) : player.PlaySound(_clips.at(id), scaled);
    if (info->LockDuration() > 0) {
        _lockers.insert(id);
        // The delay is cut to whole milliseconds: 0.2567 becomes 0.256.
        Host::CallAfter(*this, std::trunc(info->LockDuration() * 1000) / 1000, [this, id] { _lockers.erase(id); });
    }
}

std::vector<std::type_index> ScriptableAudioManagerConfigImpl::DependentServices() const {
    return {typeid(IDataManager)};
}

std::unique_ptr<IServiceInitializer>
ScriptableAudioManagerConfigImpl::CreateInitializer(const ServiceDependencies& services) const {
    // Index 0 is the place of `IDataManager` in `DependentServices`; the two must keep the same
    // order.
    return Initializing(std::make_shared<AudioManager>(services.At<IDataManager>(0), dataKey, entries));
}

void ScriptableAudioManagerConfigImpl::SetIds(const std::vector<AudioId>& ids) {
    // Emptying `entries` first lets the new order follow `ids` and drops those no longer listed.
    // An id given twice still ends up with one entry.
    const AudioInfos before = std::exchange(entries, {});
    for (const AudioId& id : ids) {
        entries[id] = before.ValueOr(id, std::make_shared<ScriptableAudioInfo>());
    }
}

} // namespace Vantrel
