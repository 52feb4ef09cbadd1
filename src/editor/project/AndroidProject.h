#pragma once

#include "editor/project/AndroidProjectResource.h"

namespace Vantrel {

/// Edits of an Android module's build script. Each may be repeated. A script without the block in question is
/// logged and left as it is; one that cannot be edited safely raises a `FileError` that gives the line.
class IAndroidProject {
public:
    virtual ~IAndroidProject() = default;

    virtual void EnableMultidex() = 0;
    /// Excludes the metadata files that several libraries bring along under the same name.
    virtual void FixPackageOptions() = 0;
};

class AndroidProject final : public IAndroidProject, public ProjectWithResource<AndroidProjectResource> {
public:
    /// `path` is the folder that holds the module's build.gradle.
    explicit AndroidProject(const std::filesystem::path& path)
        : ProjectWithResource(AndroidProjectResource(path / "src" / "main")), _script(path / "build.gradle") {}

    void EnableMultidex() override;
    void FixPackageOptions() override;

private:
    std::filesystem::path _script;
};

} // namespace Vantrel
