#pragma once

#include "host/tilemap/TileLayer.h"

#include <filesystem>

namespace Host {

/// A map saved by Tiled, with CSV layers over one external tileset. Everything here raises a `FileError`
/// that names the place, also for what the map holds that would not be shown as the editor shows it.
struct TiledMap {
    /// Paths are relative to the assets.
    static TiledMap Load(const std::filesystem::path& path);
    static TiledMap Parse(std::string_view text, const std::filesystem::path& path);
    /// Read once in a run.
    static std::shared_ptr<const Tileset> LoadTileset(const std::filesystem::path& path);

    std::string file;
    std::map<std::string, std::string> properties;
    std::vector<TileLayer> layers;
    /// Those of `layers`, where they came from a file; a layer in a group is named after the group too.
    std::vector<std::string> layerNames;

    /// A cell of one of `layers` as the editor counts it, with rows from the top.
    std::string Place(std::size_t layer, int x, int y) const;
};

} // namespace Host
