#pragma once

#include "editor/gradle/GradleNode.h"

#include <filesystem>
#include <optional>

namespace Vantrel {

/// A build script as a tree that can be edited and printed back.
class IGradleConfig {
public:
    virtual ~IGradleConfig() = default;

    virtual IGradleNode& Root() = 0;
    /// Without a path, over the file that was read.
    virtual void Save(const std::optional<std::filesystem::path>& path = {}) const = 0;
    /// One tab to a level, without blank lines. Every line begins with its line break.
    virtual std::string Print() const = 0;
};

/// Made for one edit: read, change, save.
class GradleConfig final : public IGradleConfig {
public:
    /// Raises a `FileError` for a file that cannot be read, or not printed back with the same meaning.
    explicit GradleConfig(std::filesystem::path filePath);

    IGradleNode& Root() override { return *_root; }
    void Save(const std::optional<std::filesystem::path>& path = {}) const override;
    std::string Print() const override;

private:
    std::filesystem::path _filePath;
    std::unique_ptr<IGradleNode> _root = std::make_unique<GradleNode>("root", nullptr);
    /// The line of a NUL character, at which reading stopped although more text follows.
    std::optional<std::ptrdiff_t> _cutLine;
};

} // namespace Vantrel
