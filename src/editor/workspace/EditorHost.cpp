/*
 * Serves a plain project folder as the editor: it finds assets by scanning for .guid files and
 * edits the package manifest as JSON. Adding and removing both go through one helper that reads
 * the file, applies the change and replaces the file.
 */
#include "editor/workspace/EditorHost.h"

#include "host/core/Errors.h"
#include "host/core/Files.h"

#include <nlohmann/json.hpp>

namespace Vantrel {
namespace {

using Json = nlohmann::ordered_json;

// A missing manifest starts as an empty object, and ordered JSON keeps the existing keys in their
// order. JSON errors, including those from `edit`, come out as a FileError.
void EditDependencies(const std::filesystem::path& file, const std::function<void(Json&)>& edit) {
    try {
        Json manifest = exists(file) ? Json::parse(Host::ReadFile(file)) : Json::object();
        // emplace keeps a "dependencies" entry that is already there.
        edit(*manifest.emplace("dependencies", Json::object()).first);
        create_directories(file.parent_path());
        Host::ReplaceFile(file, manifest.dump(2) + '\n');
    } catch (const Json::exception& error) {
        throw Host::FileError(file.string(), error.what());
    }
}

} // namespace

std::optional<std::filesystem::path> FolderEditorHost::GuidToAssetPath(const std::string& guid) const {
    for (std::filesystem::path path : std::filesystem::recursive_directory_iterator(_folder / "Assets")) {
        if (path.extension() == ".guid") {
            const std::string text = Host::ReadFile(path);
            if (text.substr(0, text.find_first_of("\r\n")) == guid) {
                // Dropping ".guid" gives the asset: "Assets/Icons.guid" stands for "Assets/Icons".
                return path.replace_extension();
            }
        }
    }
    return std::nullopt;
}

void FolderEditorHost::AddPackage(const std::string& identifier) {
    // "file:../extension/vfx/sparks" gives "sparks", and "tools?path=/kit#1.2" gives "kit"; the
    // full identifier is stored as the value.
    const std::string source = identifier.substr(0, identifier.find('#'));
    const std::string name = source.substr(source.find_last_of("/=") + 1);
    EditDependencies(_folder / ManifestPath, [&](Json& dependencies) { dependencies[name] = identifier; });
}

void FolderEditorHost::RemovePackage(const std::string& packageName) {
    EditDependencies(_folder / ManifestPath, [&](Json& dependencies) { dependencies.erase(packageName); });
}

} // namespace Vantrel
