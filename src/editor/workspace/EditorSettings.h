#pragma once

#include <map>
#include <string>
#include <vector>

namespace Vantrel {

/// The tooling's settings, from editor.json among the assets: `Shared<EditorSettings>()`.
struct EditorSettings {
    struct Package {
        enum class Kind { Extension, Vfx, Repository };

        Kind kind;
        std::string name;
        std::string id;
        /// Of a repository package: the repository, its sub-folder and the version.
        std::string path;
        bool isInstalled;
    };

    /// Raises a `FileError` for a missing or malformed file.
    EditorSettings();

    std::map<std::string, int> layers;
    /// The published address of each identifier list that has one, by the list's file name.
    std::map<std::string, std::string> listAddresses;
    /// What repository paths are appended to.
    std::string repositorySite;
    std::vector<Package> packages;
};

} // namespace Vantrel
