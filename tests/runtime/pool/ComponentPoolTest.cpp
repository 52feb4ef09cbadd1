/*
 * Checks that a component pool lends its reserve before it creates more, and takes each loan back
 * once. The factory puts new instances under `view`, so the number of its children tells how many
 * were ever created.
 */
#include "runtime/pool/ComponentPool.h"

#include "support/Harness.h"

#include <gmock/gmock.h>

namespace Vantrel {
namespace {

struct Spark : Component {};
struct Smoke : Component {};

struct ComponentPoolTest : testing::Test {
    Testing::Harness app;
    Node& view = app.Scene().AddChild();
    std::shared_ptr<IComponentFactory> factory = AddView(
        std::make_shared<PrefabComponentFactory>(Prefab::Of<Spark>("Spark", [](Node& node) { node.Add<Spark>(); })),
        view);
};

TEST_F(ComponentPoolTest, TheReserveGoesOutFirstAndNoInstanceIsLentTwice) {
    int returns = 0;
    GenericComponentPool<Spark> pool(factory, 2, [&returns](Component&) { ++returns; });
    ASSERT_EQ(view.Children().size(), 2U);
    EXPECT_FALSE(view.Children()[0]->IsActive());

    const std::array loans{Create<Spark>(pool), Create<Spark>(pool), Create<Spark>(pool)};
    EXPECT_EQ(view.Children().size(), 3U);
    // Loan 0 is released twice, but only its first release counts, so `returns` ends at 2.
    for (const int index : {0, 0, 2}) {
        loans[index].release();
    }
    EXPECT_EQ(returns, 2);
    EXPECT_TRUE(loans[1].instance.GetNode().IsActive() && !loans[2].instance.GetNode().IsActive());
    // The instance returned last goes out first. Once both are lent again, the next request
    // creates a fourth.
    EXPECT_EQ(&Create<Spark>(pool).instance, &loans[2].instance);
    EXPECT_EQ(&Create<Spark>(pool).instance, &loans[0].instance);
    Create<Spark>(pool);
    EXPECT_EQ(view.Children().size(), 4U);
}

TEST_F(ComponentPoolTest, AskingForTheWrongTypeIsLoggedAndRaises) {
    // The factory's prefab carries a `Spark`, so a `Smoke` is not to be found on it.
    GenericComponentPool<Smoke> pool(factory);
    EXPECT_THROW(Create<Smoke>(pool), Host::InvalidCastError);
    EXPECT_EQ(app.TakeErrors("Invalid type: expected"), 1);
}

} // namespace
} // namespace Vantrel
