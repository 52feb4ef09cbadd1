#include "host/audio/AudioClip.h"

#include "host/async/Timers.h"
#include "host/core/Context.h"
#include "host/core/Errors.h"
#include "host/core/Files.h"
#include "host/core/Log.h"
#include "host/core/detail/FileStream.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace Host {
namespace {

/// Whether SDL can bring a clip of another rate and layout to the device's. It converts through floats, with
/// converters that it chooses by the CPU's features. Without them, every clip that is not already in the device's
/// rate and layout fails to load.
bool ConvertsClips() {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    SDL_AudioCVT conversion;
    return Mix_QuerySpec(&rate, &format, &channels) != 0 &&
           SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, 1, 22050, format, static_cast<Uint8>(channels), rate) >= 0;
}

} // namespace

AudioDevice::~AudioDevice() {
    if (_isOpen) {
        Close();
    }
}

void AudioDevice::Open() {
    _isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    if (!_isOpen) {
        Log::Warning(std::string("Playing without sound: ") + SDL_GetError());
    } else if (!ConvertsClips()) {
        Log::Error(std::string("Playing without sound, since no clip would load: ") + SDL_GetError());
        Close();
        _isOpen = false;
    } else {
        Mix_AllocateChannels(24);
    }
}

void AudioDevice::Close() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::SetSuspended(bool isSuspended) const {
    if (_isOpen && isSuspended) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else if (_isOpen) {
        Mix_Resume(-1);
    }
}

Task<std::shared_ptr<AudioClip>> AudioClip::LoadAsync(std::string path) {
    constexpr std::string_view Prefix = "Audio/";
    co_await NextFrame();
    if (!path.starts_with(Prefix)) {
        co_return nullptr;
    }
    const auto file = Shared<Paths>().assets / "audio" / (path.substr(Prefix.size()) + ".ogg");
    if (!exists(file)) {
        co_return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(path, file);
    if (Shared<AudioDevice>().IsOpen()) {
        // Reading the headers is enough to know that the file plays; decoding waits for the first play.
        const std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> stream(Mix_LoadMUS_RW(OpenFileStream(file), 1),
                                                                      &Mix_FreeMusic);
        if (!stream) {
            throw FileError(file.string(), SDL_GetError());
        }
    }
    co_return clip;
}

AudioClip::AudioClip(std::string path, std::filesystem::path file) : _path(std::move(path)), _file(std::move(file)) {}

Mix_Chunk* AudioClip::Decoded() {
    if (!_decoded && !_isUndecodable && Shared<AudioDevice>().IsOpen()) {
        // Said at the first play, whether the file does not open or does not decode; the plays after it are silent.
        _isUndecodable = true;
        Mix_Chunk* chunk = Mix_LoadWAV_RW(OpenFileStream(_file), 1);
        if (!chunk) {
            throw FileError(_file.string(), SDL_GetError());
        }
        _isUndecodable = false;
        _decoded.reset(chunk, &Mix_FreeChunk);
    }
    return _decoded.get();
}

} // namespace Host
