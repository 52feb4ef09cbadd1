/*
 * Loads sounds from a temporary assets folder through a headless game and checks when a bad file
 * is noticed. Loading is asynchronous, so a test starts its loads, runs frames and then looks at
 * the results. Decoding waits until Decoded() is called, which lets a file go bad between loading
 * and playing.
 */
#include "host/audio/AudioClip.h"

#include "host/app/Pilot.h"
#include "host/core/Context.h"
#include "host/core/Errors.h"
#include "host/core/Files.h"
#include "support/TemporaryFolder.h"
#include "support/Throws.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

namespace Host {
namespace {

TEST(AudioClipTest, ABrokenSoundFailsAsItLoadsAndAGoodOneIsDecodedWhenItPlays) {
    // SDL's dummy driver lets the audio device open on a machine without sound hardware. It must
    // be chosen before the device is opened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const Testing::TemporaryFolder folder;
    create_directories(folder.Path() / "audio");
    // The folder takes the place of the real assets, so the game needs its settings there too.
    copy_file(Options::FindAssets() / "settings.json", folder.Path() / "settings.json");
    copy_file(Options::FindAssets() / "audio" / "48.jump.ogg", folder.Path() / "audio" / "Jump.ogg");
    // Starts with the Ogg signature, so looking at the first four bytes would not be enough to
    // reject it.
    ReplaceFile(folder.Path() / "audio" / "Broken.ogg", "OggS, and then nothing that plays");
    ASSERT_EQ(mkfifo((folder.Path() / "audio" / "Pipe.ogg").c_str(), 0600), 0);
    Pilot pilot({}, {.assets = folder.Path(), .isHeadless = true});
    Shared<AudioDevice>().Open();
    ASSERT_TRUE(Shared<AudioDevice>().IsOpen());

    const Task<std::shared_ptr<AudioClip>> good = AudioClip::LoadAsync("Audio/Jump");
    const Task<std::shared_ptr<AudioClip>> broken = AudioClip::LoadAsync("Audio/Broken");
    const Task<std::shared_ptr<AudioClip>> pipe = AudioClip::LoadAsync("Audio/Pipe");
    pilot.RunFrames();
    // All three must be finished, the failed ones too, before their results can be asked for.
    ASSERT_TRUE(good.IsDone() && broken.IsDone() && pipe.IsDone());
    EXPECT_NE(good.Result()->Decoded(), nullptr);
    // Each failure is kept in its task and thrown when the result is read, so one bad sound does
    // not stop the others.
    EXPECT_THROW(broken.Result(), FileError);
    EXPECT_THAT([&] { pipe.Result(); }, Testing::RaisesWith("Pipe.ogg: this is a named pipe"));
}

TEST(AudioClipTest, ASoundThatNoLongerDecodesSaysSoAtItsFirstPlayOnly) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const Testing::TemporaryFolder folder;
    create_directories(folder.Path() / "audio");
    copy_file(Options::FindAssets() / "settings.json", folder.Path() / "settings.json");
    copy_file(Options::FindAssets() / "audio" / "48.jump.ogg", folder.Path() / "audio" / "Jump.ogg");
    Pilot pilot({}, {.assets = folder.Path(), .isHeadless = true});
    Shared<AudioDevice>().Open();
    ASSERT_TRUE(Shared<AudioDevice>().IsOpen());
    const Task<std::shared_ptr<AudioClip>> load = AudioClip::LoadAsync("Audio/Jump");
    pilot.RunFrames();
    ASSERT_TRUE(load.IsDone());

    // Replaced after the load has succeeded but before the first Decoded(), so the failure can
    // show up no earlier than that call.
    ReplaceFile(folder.Path() / "audio" / "Jump.ogg", "OggS, and then nothing that plays");
    EXPECT_THROW(load.Result()->Decoded(), FileError);
    // The second call gives null where the first threw, so a sound played repeatedly does not
    // raise its error each time.
    EXPECT_EQ(load.Result()->Decoded(), nullptr);
}

} // namespace
} // namespace Host
