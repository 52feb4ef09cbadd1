/*
 * Walks rectangles of a map's cells and either hands each stack to a handler, removing what it
 * consumed, or logs duplicates and leftovers. The processors share the TileManager, so the check
 * for leftovers means something only after the handling passes have run.
 */
#include "engine/tiles/TileProcessor.h"

#include "host/core/Log.h"

#include <fmt/core.h>

namespace Vantrel {
namespace {

void ForEachCell(const CellArea& area, FunctionRef<void(int x, int y)> visit) {
    // With x = 5 and width = -2 the columns are 3 and 4: the start itself is left out. A size of 0
    // visits nothing.
    for (int y = std::min(area.y, area.y + area.height); y < std::max(area.y, area.y + area.height); ++y) {
        for (int x = std::min(area.x, area.x + area.width); x < std::max(area.x, area.x + area.width); ++x) {
            visit(x, y);
        }
    }
}

} // namespace

void Process(ITileProcessor& processor, IServiceLocator& serviceLocator, TileManager& tileManager) {
    processor.Process(serviceLocator, tileManager, {0, 0, tileManager.Width(), tileManager.Height()});
}

void SingleTileProcessor::Process(IServiceLocator& serviceLocator, TileManager& tileManager, const CellArea& area) {
    ForEachCell(area, [&](int x, int y) {
        const GridInfo info{x + _offsetX, y + _offsetY, TileManager::GridSize()};
        // Handle returns its own list, so clearing the cell does not disturb this loop. The offset
        // applies to the handler's coordinates, not to the clearing.
        for (const TileData* tile : _tileHandler->Handle(serviceLocator, info, tileManager.GetTileData(x, y))) {
            tileManager.ClearTileData(x, y, *tile);
        }
    });
}

void TilePreValidator::Process(IServiceLocator&, TileManager& tileManager, const CellArea& area) {
    ForEachCell(area, [&](int x, int y) {
        std::set<int> seen;
        for (const TileData* tile : tileManager.GetTileData(x, y)) {
            // Three copies in one cell give two messages, since the first insert succeeds.
            if (!seen.insert(tile->tileId).second) {
                Host::Log::Error(fmt::format("Duplicate tile: {0} [{1}, {2}]", tile->tileId, x, y));
            }
        }
    });
}

void TilePostValidator::Process(IServiceLocator&, TileManager& tileManager, const CellArea& area) {
    ForEachCell(area, [&](int x, int y) {
        for (const TileData* tile : tileManager.GetTileData(x, y)) {
            Host::Log::Error(fmt::format("Tile not handled: id={0} [x={1}, y={2}]", tile->tileId, x, y));
        }
    });
}

void Verify(const Tilemap& tilemap) {
    TileManager tileManager(tilemap);
    ServiceLocator serviceLocator;
    TilePreValidator validator;
    Process(validator, serviceLocator, tileManager);
}

} // namespace Vantrel
