#pragma once

#include "host/render/Sprite.h"

#include <optional>

namespace Vantrel {

/// A source of named regions. Its materials are the pages that the regions are cut from.
class AtlasAsset {
public:
    virtual ~AtlasAsset() = default;

    /// Null when there is none. The same object for as long as nothing has changed.
    virtual std::shared_ptr<const Host::Atlas> GetAtlas(bool onlyMetaData) = 0;
    virtual std::vector<Host::Sprite> Materials() = 0;
    virtual bool IsLoaded() const = 0;
    /// Lets go of the atlas; it is loaded again when it is next asked for.
    virtual void Clear() = 0;

    Host::Sprite PrimaryMaterial() { return MaterialCount() > 0 ? Materials().front() : Host::Sprite{}; }
    int MaterialCount() { return static_cast<int>(Materials().size()); }
};

/// The parts of one sheet, such as "enemies/frog".
class SheetAtlasAsset final : public AtlasAsset {
public:
    explicit SheetAtlasAsset(std::string path) : _path(std::move(path)) {}

    /// Pictures are rasterised only when they are drawn, so the flag changes nothing.
    std::shared_ptr<const Host::Atlas> GetAtlas(bool onlyMetaData) override;
    std::vector<Host::Sprite> Materials() override { return {GetAtlas(false)->page}; }
    bool IsLoaded() const override { return _atlas != nullptr; }
    void Clear() override { _atlas.reset(); }

private:
    std::string _path;
    std::shared_ptr<const Host::Atlas> _atlas;
};

/// The regions of another atlas whose names begin with a prefix, named without it.
class ExtendSpineAtlasAsset final : public AtlasAsset {
public:
    ExtendSpineAtlasAsset(std::shared_ptr<AtlasAsset> atlasAsset, std::string regionPrefix)
        : _atlasAsset(std::move(atlasAsset)), _regionPrefix(std::move(regionPrefix)) {}

    std::shared_ptr<const Host::Atlas> GetAtlas(bool onlyMetaData) override;
    std::vector<Host::Sprite> Materials() override { return _atlasAsset->Materials(); }
    bool IsLoaded() const override { return _atlasAsset->IsLoaded(); }
    void Clear() override { _atlasAsset->Clear(); }

    /// None when there is no atlas.
    std::optional<std::vector<std::string>> RegionList();
    void UpdateAtlasAsset(std::shared_ptr<AtlasAsset> atlasAsset);
    void UpdatePrefix(std::string regionPrefix);

private:
    std::shared_ptr<AtlasAsset> _atlasAsset;
    std::string _regionPrefix;
    /// What `_atlas` was filtered from.
    std::shared_ptr<const Host::Atlas> _originalAtlas;
    std::shared_ptr<const Host::Atlas> _atlas;
};

} // namespace Vantrel
