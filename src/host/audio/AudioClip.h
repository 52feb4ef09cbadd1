#pragma once

#include "host/async/Task.h"

#include <filesystem>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace Host {

/// The sound card. Without one, or until it is opened, everything plays in silence.
class AudioDevice {
public:
    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    void Open();
    bool IsOpen() const { return _isOpen; }
    /// Holds every sound while the application is in the background.
    void SetSuspended(bool isSuspended) const;

private:
    void Close();

    bool _isOpen = false;
};

/// A sound or a tune. A sound is decoded whole when it first plays, and kept; a tune is streamed as it plays.
class AudioClip {
public:
    /// "Audio/Name" is audio/Name.ogg among the assets. Null when there is no such clip.
    static Task<std::shared_ptr<AudioClip>> LoadAsync(std::string path);

    AudioClip(std::string path, std::filesystem::path file);

    const std::string& Path() const { return _path; }
    const std::filesystem::path& File() const { return _file; }
    /// Null without a sound card, or when the clip does not decode, which raises an error the first time only.
    Mix_Chunk* Decoded();

private:
    std::string _path;
    std::filesystem::path _file;
    std::shared_ptr<Mix_Chunk> _decoded;
    bool _isUndecodable = false;
};

} // namespace Host
