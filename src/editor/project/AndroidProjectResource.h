#pragma once

#include "editor/project/IProjectResource.h"

#include <filesystem>

namespace Vantrel {

/// Writes into the `res` folder of an Android module. The default name and the default icon folders must exist;
/// those of a locale are made. The icons need the views of `RegisterIconViews`.
class AndroidProjectResource final : public IProjectResource {
public:
    /// `path` is the module's main source folder.
    explicit AndroidProjectResource(std::filesystem::path path) : _path(std::move(path)) {}

    void SetAppName(const std::string& appName) override;
    void SetAppName(const std::string& appName, const std::string& locale) override;
    void SetAppIcon(const Host::Bitmap& appIcon) override;
    void SetAppIcon(const Host::Bitmap& appIcon, const std::string& locale) override;

private:
    std::filesystem::path _path;
};

} // namespace Vantrel
