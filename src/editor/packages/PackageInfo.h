#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Vantrel {

/// A package that a project can install into itself.
class PackageInfo {
public:
    using Action = std::function<void()>;

    PackageInfo(std::string name, bool isInstalled, bool isLatest, Action installer, Action uninstaller);

    /// Every package of the tooling's settings.
    static std::vector<PackageInfo> All();

    /// Stored beside the project, in the framework's extension folder.
    static PackageInfo CreateExtensionPackage(std::string name, const std::string& id, bool isInstalled);
    static PackageInfo CreateVfxPackage(std::string name, const std::string& id, bool isInstalled);
    static PackageInfo CreateGithubPackage(std::string name, const std::string& id, const std::string& githubPath,
                                           bool isInstalled, bool isLatest);
    /// Tells, whenever it is called, whether the project's manifest mentions `id`.
    static std::function<bool()> CreateManifestDetector(std::string id);
    static Action CreateDefaultUninstaller(std::string id);

    const std::string& Name() const { return _name; }
    /// As it was given; installing does not change it.
    bool IsInstalled() const { return _isInstalled; }
    bool IsLatest() const { return _isLatest; }

    void Install() const { _installer(); }
    void Uninstall() const { _uninstaller(); }

private:
    Action _installer;
    Action _uninstaller;
    std::string _name;
    bool _isInstalled;
    bool _isLatest;
};

} // namespace Vantrel
