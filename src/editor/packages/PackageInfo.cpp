/*
 * Turns the package rows of the editor settings into values that can install and uninstall
 * themselves. All() chooses a factory by the row's kind, and the factory binds a source string and
 * an id into two closures. The project stays untouched until Install or Uninstall runs its
 * closure, which goes through EditorUtils and so does nothing without an editor host. The
 * installed flag is copied from the settings, while the manifest detector looks at the project
 * itself.
 */
#include "editor/packages/PackageInfo.h"

#include "editor/workspace/EditorSettings.h"
#include "editor/workspace/EditorUtils.h"

namespace Vantrel {
namespace {

PackageInfo::Action Installer(std::string source) {
    return [source = std::move(source)] { EditorUtils::AddPackage(source); };
}

} // namespace

PackageInfo::PackageInfo(std::string name, bool isInstalled, bool isLatest, Action installer, Action uninstaller)
    : _installer(std::move(installer)),
      _uninstaller(std::move(uninstaller)),
      _name(std::move(name)),
      _isInstalled(isInstalled),
      _isLatest(isLatest) {}

std::vector<PackageInfo> PackageInfo::All() {
    using enum EditorSettings::Package::Kind;
    std::vector<PackageInfo> packages;
    for (const auto& row : Host::Shared<EditorSettings>().packages) {
        switch (row.kind) {
        case Extension: packages.push_back(CreateExtensionPackage(row.name, row.id, row.isInstalled)); break;
        case Vfx: packages.push_back(CreateVfxPackage(row.name, row.id, row.isInstalled)); break;
        case Repository:
            packages.push_back(CreateGithubPackage(row.name, row.id, row.path, row.isInstalled, true));
            break;
        }
    }
    return packages;
}

// The id has to be the last piece of the source, because FolderEditorHost derives the manifest key
// from that piece and the uninstaller erases by id.
PackageInfo PackageInfo::CreateExtensionPackage(std::string name, const std::string& id, bool isInstalled) {
    return {std::move(name), isInstalled, true, Installer("file:../extension/" + id), CreateDefaultUninstaller(id)};
}

PackageInfo PackageInfo::CreateVfxPackage(std::string name, const std::string& id, bool isInstalled) {
    return {std::move(name), isInstalled, false, Installer("file:../extension/vfx/" + id),
            CreateDefaultUninstaller(id)};
}

PackageInfo PackageInfo::CreateGithubPackage(std::string name, const std::string& id, const std::string& githubPath,
                                             bool isInstalled, bool isLatest) {
    return {std::move(name), isInstalled, isLatest,
            Installer(Host::Shared<EditorSettings>().repositorySite + githubPath), CreateDefaultUninstaller(id)};
}

std::function<bool()> PackageInfo::CreateManifestDetector(std::string id) {
    // Host and file are looked up on each call, so the answer follows later changes; a missing
    // manifest counts as false.
    return [id = std::move(id)] {
        const auto* host = Host::Context::Find<IEditorHost>();
        const auto file = (host ? host->ProjectFolder() : std::filesystem::path()) / IEditorHost::ManifestPath;
        return exists(file) && Host::ReadFile(file).find(id) != std::string::npos;
    };
}

PackageInfo::Action PackageInfo::CreateDefaultUninstaller(std::string id) {
    return [id = std::move(id)] { EditorUtils::RemovePackage(id); };
}

} // namespace Vantrel
