/*
 * Checks the audio manager by the clips its sources start, their loudness and the settings it
 * stores. Start has to finish loading before the tests listen to the music and sound players; from
 * then on each started clip is noted with its loudness, the product of the clip's own volume, the
 * call's scale and the setting. Further players join as managed ones, sharing the locks and
 * following the sound settings for as long as their handle lives.
 */
#include "runtime/audio/AudioManager.h"

#include "host/scene/Resources.h"
#include "host/storage/KeyValueStore.h"
#include "runtime/content/FrameworkResources.h"
#include "runtime/data/DataManager.h"
#include "support/Harness.h"
#include "support/Throws.h"

#include <fmt/core.h>

namespace Vantrel {
namespace {

using testing::ElementsAre;

// Unknown has no entry in the manager's table, which makes it the id for the failing lookup.
enum class Id { Theme, Coin, Any, Unknown };

struct AudioManagerTest : testing::Test {
    static std::shared_ptr<const IAudioInfo> Info(const std::string& name, float volume, float lockDuration) {
        return std::make_shared<ScriptableAudioInfo>(std::make_shared<Host::AudioClip>(name, ""), volume, lockDuration);
    }

    void Start() {
        const Task<> started = audio.Initialize();
        ASSERT_TRUE(app.RunUntil([&] { return started.IsDone(); }));
        // Rethrows an error from the start, so that a failed load ends the test here.
        started.Result();
        // Connected only after the start, so music asked for earlier does not appear in played.
        Listen(Source("MusicPlayer"));
        Listen(Source("SoundPlayer"));
    }

    void Listen(Host::AudioSource& source) {
        source.Started.Connect(audio, [this](const Host::AudioClip& clip, float loudness) {
            played.push_back(fmt::format("{} {}", clip.Path(), loudness));
        });
    }

    Host::AudioSource& Source(std::string_view name) { return app.Find(name)->Get<Host::AudioSource>(); }
    // Reads the raw stored text, past the manager, so that a test can tell "nothing written" from
    // "defaults written".
    static std::optional<std::string> Stored() { return Shared<Host::KeyValueStore>().Get("audio"); }

    // Must stay declared before audio: it is then running when the manager is built and is
    // destroyed after it.
    Testing::Harness app{InstallFramework};
    AudioManager audio{std::make_shared<JsonDataManager>(),
                       "audio",
                       {{Id::Theme, Info("theme", 0.5f, 0)},
                        {Id::Coin, Info("coin", 1, 0.5f)},
                        {Id::Any, std::make_shared<RandomAudioInfo>(std::vector<AudioId>{Id::Theme}, 0.5f)}}};
    std::vector<std::string> played;
};

TEST_F(AudioManagerTest, OnlyARealChangeOfASettingIsStored) {
    Start();
    audio.SetMusicEnabled(true);
    // The difference from the current 1 is within the tolerance and does not count as a change.
    audio.SetSoundVolume(1.0000005f);
    // Muting is a state of the session: it causes no write and has no member in the record below.
    audio.SetMuted(true);
    EXPECT_EQ(Stored(), std::nullopt);
    audio.SetMusicVolume(0.4f);
    EXPECT_EQ(Stored(), R"({"music_enabled":true,"sound_enabled":true,"music_volume":0.4,"sound_volume":1.0})");
}

TEST_F(AudioManagerTest, AMemberThatTheStoredRecordLacksIsOff) {
    Shared<Host::KeyValueStore>().Set("audio", R"({"music_enabled":true})");
    Start();
    // A stored record replaces the defaults as a whole, so a member it lacks reads as off or 0,
    // not as the default of on.
    EXPECT_TRUE(audio.IsMusicEnabled());
    EXPECT_FALSE(audio.IsSoundEnabled());
    EXPECT_EQ(audio.MusicVolume(), 0);
}

TEST_F(AudioManagerTest, MusicIsRememberedAndRunsOnWhileItIsSilenced) {
    audio.PlayMusic(Id::Coin);
    Start();
    audio.PlayMusic(std::nullopt);
    audio.PlayMusic(Id::Any);
    // The random entry plays the same clip at 0.5 * 0.5 = 0.25. Asking for the theme directly
    // keeps it running and only raises the loudness to 0.5, so no second start is noted.
    audio.PlayMusic(Id::Theme);
    EXPECT_THAT(played, ElementsAre("theme 0.25"));
    EXPECT_EQ(Source("MusicPlayer").Loudness(), 0.5f);

    audio.SetMusicEnabled(false);
    audio.SetMuted(true);
    // Lifting the mute must not undo the separate switch for music, which is still off.
    audio.SetMuted(false);
    EXPECT_EQ(Source("MusicPlayer").Loudness(), 0);
    EXPECT_TRUE(Source("MusicPlayer").IsPlaying());

    audio.SetMusicEnabled(true);
    audio.StopMusic();
    // Without an id the last music is played again, here at 0.5 * 2 = 1.
    audio.PlayMusic(std::nullopt, 2);
    EXPECT_THAT(played, ElementsAre("theme 0.25", "theme 1"));
}

TEST_F(AudioManagerTest, ALockIsSharedWithManagedPlayersWhichFollowTheSoundSettings) {
    Start();
    auto& player = Shared<Host::Resources>().Instantiate(AudioPlayer::Path, app.Scene()).Get<AudioPlayer>();
    Listen(player.GetNode().Get<Host::AudioSource>());
    auto managed = audio.ToManaged(player);
    audio.SetSoundVolume(0.5f);

    audio.PlaySound(Id::Coin);
    app.RunSeconds(0.3f);
    // Only 0.3 of the coin's 0.5 seconds have passed, and the lock set by the manager holds for
    // this player too. The refused call does not renew it, so the next one at 0.6 plays at 0.5 *
    // 0.5 = 0.25.
    managed->PlaySound(Id::Coin, 0.1f);
    app.RunSeconds(0.3f);
    managed->PlaySound(Id::Coin, 0.5f);
    EXPECT_THAT(played, ElementsAre("coin 0.5", "coin 0.25"));

    audio.SetMuted(true);
    EXPECT_TRUE(player.IsMuted());
    // Releasing the handle ends the link and leaves the player as it is, so the unmuting no longer
    // reaches it.
    managed.reset();
    audio.SetMuted(false);
    EXPECT_TRUE(player.IsMuted());
}

TEST_F(AudioManagerTest, AMusicSettingOrANewPlayerLeavesTheSoundPlayersAsTheyAre) {
    Start();
    audio.SetSoundVolume(0.5f);
    audio.SetSoundEnabled(false);
    auto& soundPlayer = app.Find("SoundPlayer")->Get<AudioPlayer>();
    const auto newPlayer = [&] {
        return &Shared<Host::Resources>().Instantiate(AudioPlayer::Path, app.Scene()).Get<AudioPlayer>();
    };
    AudioPlayer* managedPlayer = newPlayer();
    const auto managed = audio.ToManaged(*managedPlayer);
    // What they play, silenced, while sound is off; turning sound off again would stop it.
    const Clip clip = std::make_shared<Host::AudioClip>("shot", "");
    for (AudioPlayer* player : {&soundPlayer, managedPlayer}) {
        player->PlayMusic(clip, 1);
    }

    AudioPlayer* later = newPlayer();
    later->SetVolume(0.9f);
    // Joining gives the new player the current sound settings, replacing its 0.9 by 0.5 and muting
    // it. The players that joined earlier must not have theirs applied again.
    const auto laterManaged = audio.ToManaged(*later);
    audio.SetMusicEnabled(false);
    audio.SetMusicVolume(0.3f);
    EXPECT_TRUE(later->IsMuted());
    EXPECT_EQ(later->Volume(), 0.5f);
    EXPECT_EQ(Source("MusicPlayer").Loudness(), 0);
    // Still playing, though silenced, shows that neither the new player nor the music settings
    // switched the sound off a second time.
    for (AudioPlayer* player : {&soundPlayer, managedPlayer}) {
        EXPECT_TRUE(player->GetNode().Get<Host::AudioSource>().IsPlaying()) << player->GetNode().Name();
    }
}

TEST_F(AudioManagerTest, TheSilentOneManagesItself) {
    NullAudioManager silent;
    const auto managed =
        silent.ToManaged(Shared<Host::Resources>().Instantiate(AudioPlayer::Path, app.Scene()).Get<AudioPlayer>());
    managed->SetMuted(true);
    silent.SetSoundVolume(0.5f);
    EXPECT_TRUE(silent.IsMuted());
    // A change made on either side is seen on the other, so both share one set of settings.
    EXPECT_EQ(managed->SoundVolume(), 0.5f);
}

TEST_F(AudioManagerTest, AnUnknownIdAndAMissingClipFail) {
    Start();
    // An unknown id throws from the call itself, whereas a missing clip fails the start and is
    // raised only when its result is read.
    EXPECT_THROW(audio.PlaySound(Id::Unknown), Host::KeyNotFoundError);

    AudioManager broken(std::make_shared<JsonDataManager>(), "audio",
                        {{Id::Coin, std::make_shared<AudioInfo>("Audio/Nothing")}});
    const Task<> started = broken.Initialize();
    ASSERT_TRUE(app.RunUntil([&] { return started.IsDone(); }));
    EXPECT_THAT([&] { started.Result(); }, Testing::RaisesWith("Could not load Audio/Nothing"));
}

} // namespace
} // namespace Vantrel
