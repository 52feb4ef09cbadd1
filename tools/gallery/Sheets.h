#pragma once

#include <filesystem>

/// Contact sheets: each skeleton at several moments of each animation, the outfits with the guns, and the tiles.
void WriteSheets(const std::filesystem::path& folder);
