/*
 * Checks that MatrixHandler writes the cost of a cell before it calls the handler it wraps, by
 * having that inner handler read the cost from the matrix while it runs.
 */
#include "engine/tiles/MatrixHandler.h"

#include "runtime/grid/Matrix.h"
#include "support/Throws.h"

#include <gmock/gmock.h>

namespace Vantrel {
namespace {

/// Consumes the last tile, and notes what its cell costs by then.
struct CostReader final : ITileHandler {
    TileStack Handle(IServiceLocator& serviceLocator, const GridInfo& info, const TileStack& data) override {
        cost = serviceLocator.Resolve<IMatrix>()->GetCost({info.x, info.y}, 2);
        return {data.back()};
    }

    std::optional<float> cost;
};

TEST(MatrixHandler, BlocksTheCellBeforeTheInnerHandlerRuns) {
    const auto inner = std::make_shared<CostReader>();
    MatrixHandler handler(inner, 2, 1.5f);
    const TileData ground(1, 0);
    const TileData water(2, 0);
    ServiceLocator locator;
    // Kept as a lambda so that the same call runs twice: first without a matrix in the locator,
    // which is an error, and then with one.
    const auto handle = [&] { return handler.Handle(locator, {3, 1, 1}, {&ground, &water}); };
    EXPECT_THAT(handle, Testing::RaisesWith("Cannot find the requested service"));

    const auto matrix = std::make_shared<Matrix>(4, 4);
    locator.Provide(matrix);
    EXPECT_EQ(handle(), TileStack{&water});
    EXPECT_EQ(inner->cost, 1.5f);
    // The cost is entered for the 2 given to the handler, and looking up the same cell with 1
    // finds nothing.
    EXPECT_EQ(matrix->GetCost({3, 1}, 1), std::nullopt);
}

} // namespace
} // namespace Vantrel
