#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Vantrel {

/// The project that the tooling works on. A run is inside the editor once it has one:
/// `Context::Emplace<IEditorHost, FolderEditorHost>(folder)`.
class IEditorHost {
public:
    /// The list of installed packages, from the project's folder.
    static constexpr const char* ManifestPath = "Packages/manifest.json";

    virtual ~IEditorHost() = default;

    /// Relative asset paths start here.
    virtual const std::filesystem::path& ProjectFolder() const = 0;
    virtual std::optional<std::filesystem::path> GuidToAssetPath(const std::string& guid) const = 0;
    /// `identifier` is the package's source: a "file:" path or a repository address.
    virtual void AddPackage(const std::string& identifier) = 0;
    virtual void RemovePackage(const std::string& packageName) = 0;
};

/// A project that is a plain folder. The GUID of the file or folder `Assets/X` is the text of `Assets/X.guid`.
/// A package is named by the last piece of its source, before any "#version".
class FolderEditorHost final : public IEditorHost {
public:
    explicit FolderEditorHost(const std::filesystem::path& folder) : _folder(absolute(folder)) {}

    const std::filesystem::path& ProjectFolder() const override { return _folder; }
    std::optional<std::filesystem::path> GuidToAssetPath(const std::string& guid) const override;
    void AddPackage(const std::string& identifier) override;
    void RemovePackage(const std::string& packageName) override;

private:
    std::filesystem::path _folder;
};

} // namespace Vantrel
