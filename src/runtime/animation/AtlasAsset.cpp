/*
 * Loads a sheet's atlas on first use, and derives from another atlas one that holds just the
 * regions under a prefix. Both results are cached. The filtered one is built again after the
 * source atlas, its asset or the prefix has changed.
 */
#include "runtime/animation/AtlasAsset.h"

#include "host/core/Context.h"

namespace Vantrel {

std::shared_ptr<const Host::Atlas> SheetAtlasAsset::GetAtlas(bool) {
    if (!_atlas) {
        _atlas = Host::Shared<Host::Pictures>().Load(_path);
    }
    return _atlas;
}

std::shared_ptr<const Host::Atlas> ExtendSpineAtlasAsset::GetAtlas(bool onlyMetaData) {
    const auto original = _atlasAsset->GetAtlas(onlyMetaData);
    // Compares pointers, so a source that was reloaded as a new object drops the filtered copy.
    if (std::exchange(_originalAtlas, original) != original) {
        _atlas.reset();
    }
    if (original && !_atlas) {
        Host::Atlas filtered{.page = original->page};
        for (const auto& [name, sprite] : original->regions) {
            if (name.starts_with(_regionPrefix)) {
                // With the prefix "frog/", the region "frog/leg" becomes "leg".
                filtered.regions.push_back({name.substr(_regionPrefix.size()), sprite});
            }
        }
        _atlas = std::make_shared<const Host::Atlas>(std::move(filtered));
    }
    return _atlas;
}

std::optional<std::vector<std::string>> ExtendSpineAtlasAsset::RegionList() {
    if (!GetAtlas(false)) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    // Reads `_atlas` directly, because the GetAtlas call above has just brought it up to date.
    for (const auto& region : _atlas->regions) {
        names.push_back(region.name);
    }
    return names;
}

void ExtendSpineAtlasAsset::UpdateAtlasAsset(std::shared_ptr<AtlasAsset> atlasAsset) {
    _atlasAsset = std::move(atlasAsset);
    _originalAtlas.reset();
    _atlas.reset();
}

void ExtendSpineAtlasAsset::UpdatePrefix(std::string regionPrefix) {
    _regionPrefix = std::move(regionPrefix);
    _atlas.reset();
}

} // namespace Vantrel
