/*
 * Checks how services are built from configurations, started, provided to a locator and injected
 * into members. The bakery depends on the mill, and the mill's start-up waits on a completion
 * source that the test holds, so a test can look at the locator before, during and after start-up.
 * The last test covers the time-out helper, which races a task against the clock.
 */
#include "runtime/services/Inject.h"
#include "runtime/services/ServiceLocatorConfig.h"
#include "runtime/services/TimeOut.h"
#include "support/Harness.h"
#include "support/Throws.h"

namespace Vantrel {

// The string is the name that error messages give for the service.
struct IMill : ServiceAttribute<"Vantrel.IMill"> {};
struct IBakery : ServiceAttribute<"Vantrel.IBakery"> {
    std::shared_ptr<IMill> mill;
};

namespace {

using Testing::RaisesWith;

struct MillConfig : ScriptableServiceConfig<IMill> {
    std::unique_ptr<IServiceInitializer> CreateInitializer(const ServiceDependencies&) const override {
        // The service object exists at once, but its start-up lasts until the test completes or
        // fails `started`.
        return std::make_unique<ServiceInitializer>(std::make_shared<IMill>(), [this] { return started.GetTask(); });
    }

    CompletionSource<> started;
};

struct BakeryConfig : ScriptableServiceConfig<IBakery> {
    std::vector<std::type_index> DependentServices() const override { return {typeid(IMill)}; }

    std::unique_ptr<IServiceInitializer> CreateInitializer(const ServiceDependencies& services) const override {
        const auto bakery = std::make_shared<IBakery>();
        // Index 0 refers to the position of IMill in DependentServices, so the two must be kept in
        // step.
        bakery->mill = services.At<IMill>(0);
        return std::make_unique<ServiceInitializer>(bakery);
    }
};

struct MissingConfig : ScriptableServiceConfig<IMill> {
    std::unique_ptr<IServiceInitializer> CreateInitializer(const ServiceDependencies&) const override {
        return std::make_unique<NullServiceInitializer>(std::vector<std::string>{"sails", "stones"});
    }
};

struct ListConfig : IServiceLocatorConfig {
    explicit ListConfig(ServiceConfigs configs) : configs(std::move(configs)) {}
    ServiceConfigs Configs() const override { return configs; }

    ServiceConfigs configs;
};

// The untagged member draws on the global locator, while the tagged one registers with its owner
// and waits for a locator to resolve "village".
struct Baker : Injectable {
    Inject<IMill> global;
    Inject<IMill> local{*this, "village"};
};

struct ServicesTest : testing::Test {
    Testing::Harness harness;
    ServiceLocator locator;
    std::shared_ptr<MillConfig> mill = std::make_shared<MillConfig>();
    std::shared_ptr<BakeryConfig> bakery = std::make_shared<BakeryConfig>();
};

TEST_F(ServicesTest, MembersAreFilledOnlyByTheLocatorOfTheirTag) {
    Baker baker;
    EXPECT_THAT([&] { *baker.global; }, RaisesWith("Cannot find the requested service: Vantrel.IMill"));
    ServiceLocator::Instance().Provide(std::make_shared<IMill>());
    // This locator has no mill, so the tagged member stays empty even though the global locator
    // has one by now.
    locator.ResolveInjection(baker, "village");
    EXPECT_TRUE(baker.global);
    EXPECT_FALSE(baker.local);

    // A child finds its parent's services until it is given its own. Of two provided, the later
    // one wins, and the parent keeps what it had.
    const auto child = Extend(ServiceLocator::Instance());
    EXPECT_EQ(child->Resolve<IMill>(), baker.global.Get());
    const auto own = std::make_shared<IMill>();
    child->Provide(std::make_shared<IMill>());
    child->Provide(own);
    child->ResolveInjection(baker, "village");
    EXPECT_EQ(baker.local.Get(), own);
    EXPECT_NE(ServiceLocator::Instance().Resolve<IMill>(), own);
}

TEST_F(ServicesTest, ServicesAreBuiltAfterWhatTheyNeedAndProvidedOnceAllHaveStarted) {
    // The bakery comes before the mill it needs and the mill is listed twice: the order does not
    // matter, and the repeat does no harm.
    const Task<> startUp = ProvideWith(locator, ListConfig({bakery, mill, mill}));
    EXPECT_FALSE(locator.TryResolve<IBakery>());
    mill->started.Complete();
    startUp.Result();
    EXPECT_EQ(locator.Resolve<IBakery>()->mill, locator.Resolve<IMill>());
}

TEST_F(ServicesTest, AFailedStartUpSaysWhyAndProvidesNothing) {
    mill->started.Fail(std::make_exception_ptr(Host::Error("no wind")));
    // The three cases fail at different stages: a dependency that nothing supplies, an initializer
    // that reports missing packages, and a start-up task that fails.
    const std::pair<ServiceConfigs, std::string> cases[] = {
        {{bakery}, "Failed to initialize service: Vantrel.IBakery"},
        {{bakery, std::make_shared<MissingConfig>()}, "Missing packages: sails,stones"},
        {{bakery, mill}, "no wind"},
    };
    for (const auto& [configs, message] : cases) {
        EXPECT_THAT([&] { ProvideWith(locator, ListConfig(configs)).Result(); }, RaisesWith(message));
        EXPECT_FALSE(locator.TryResolve<IBakery>());
    }
}

TEST_F(ServicesTest, OnlyTheFirstOfCompletionAndTimeOutIsReported) {
    std::vector<int> outcomes;
    const auto race = [&outcomes](const CompletionSource<int>& source) {
        // A time-out after 1 second records -1, and a completion records its value.
        return AddTimeOut(source.GetTask(), 1, [&] { outcomes.push_back(-1); }, [&](int v) { outcomes.push_back(v); });
    };
    const CompletionSource<int> quick;
    const CompletionSource<int> slow;
    const Task<> races[] = {race(quick), race(slow)};
    quick.Complete(7);
    EXPECT_TRUE(races[0].IsDone());
    harness.RunSeconds(1.1f);
    EXPECT_TRUE(races[1].IsDone());
    // The late 8 is dropped because slow has already timed out; likewise quick gets no -1 once its
    // second has passed.
    slow.Complete(8);
    EXPECT_THAT(outcomes, testing::ElementsAre(7, -1));
}

} // namespace
} // namespace Vantrel
