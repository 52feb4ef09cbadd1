#pragma once

#include "editor/networks/SkAdNetworkReader.h"
#include "editor/project/IProjectResource.h"
#include "host/core/Errors.h"

namespace Vantrel {

class IIosProject {
public:
    virtual ~IIosProject() = default;

    virtual void DisableBitcode() = 0;
    virtual void SetTrackingUsage() = 0;
    virtual void UpdateSkAdNetwork() = 0;
};

/// Leaves the default name as it was exported, and supports neither locales nor icons.
class IosProjectResource final : public IProjectResource {
public:
    explicit IosProjectResource(std::filesystem::path path) : _path(std::move(path)) {}

    void SetAppName(const std::string& /*appName*/) override {}
    void SetAppName(const std::string& /*appName*/, const std::string& /*locale*/) override {
        throw Host::NotImplementedError("An iOS project takes no localized name");
    }
    void SetAppIcon(const Host::Bitmap& /*appIcon*/) override {
        throw Host::NotImplementedError("An iOS project takes no icon");
    }
    void SetAppIcon(const Host::Bitmap& appIcon, const std::string& /*locale*/) override { SetAppIcon(appIcon); }

private:
    std::filesystem::path _path;
};

/// Takes the calls of the iOS build hooks, and leaves the exported project as it is.
class IosProject final : public IIosProject, public ProjectWithResource<IosProjectResource> {
public:
    IosProject(const std::filesystem::path& path, std::shared_ptr<ISkAdNetworkReader> skAdNetworkReader)
        : ProjectWithResource(IosProjectResource(path)), _skAdNetworkReader(std::move(skAdNetworkReader)) {}

    void DisableBitcode() override {}
    void SetTrackingUsage() override {}
    void UpdateSkAdNetwork() override {}

private:
    std::shared_ptr<ISkAdNetworkReader> _skAdNetworkReader;
};

} // namespace Vantrel
