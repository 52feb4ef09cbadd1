/*
 * Loads clips by path and draws random ids. A missing clip becomes an exception, raised to whoever
 * awaits the load.
 */
#include "runtime/audio/AudioInfo.h"

#include "host/core/Random.h"

namespace Vantrel {
namespace {

// The path is taken by value, so the suspended coroutine owns its copy and does not depend on the
// `AudioInfo` that started it.
Task<Clip> LoadClip(std::string path) {
    Clip clip = co_await Host::AudioClip::LoadAsync(path);
    if (!clip) {
        throw Host::ArgumentNullError({}, "Could not load " + path);
    }
    co_return clip;
}

} // namespace

Task<Clip> AudioInfo::Load() const {
    return LoadClip(_path);
}

RandomAudioInfo::RandomAudioInfo(std::vector<AudioId> ids, float volume, float lockDuration)
    : IAudioInfo(volume, lockDuration), _ids(std::move(ids)) {
    if (_ids.empty()) {
        throw Host::ArgumentError("There is no id to choose from", "ids");
    }
}

std::optional<AudioId> RandomAudioInfo::GenerateId() const {
    // The index must stay below the count: with three ids, 0 to 2. The constructor's refusal of an
    // empty list guarantees that there is one to pick.
    return _ids[Shared<Host::Random>().Range(0, static_cast<int>(_ids.size()))];
}

} // namespace Vantrel
