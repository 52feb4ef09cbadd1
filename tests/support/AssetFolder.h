#pragma once

#include "host/core/Context.h"
#include "host/core/Files.h"
#include "support/TemporaryFolder.h"

namespace Testing {

/// A run whose assets are only those that the test writes.
class AssetFolder {
public:
    AssetFolder() { Host::Context::Emplace<Host::Paths>(Host::Paths{.assets = _folder.Path()}); }

    void Write(const std::filesystem::path& path, std::string_view text) const {
        create_directories((_folder.Path() / path).parent_path());
        Host::ReplaceFile(_folder.Path() / path, text);
    }

private:
    TemporaryFolder _folder;
    Host::Context _context;
};

/// One way to spoil a sound file, and what the error then has to say.
struct Damage {
    std::string AppliedTo(std::string text) const { return text.replace(text.find(sound), sound.size(), spoiled); }

    std::string sound;
    std::string spoiled;
    std::string complaint;
};

} // namespace Testing
