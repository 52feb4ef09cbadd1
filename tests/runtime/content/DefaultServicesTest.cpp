/*
 * Starts the default services from configurations and follows one ad request through them, then
 * checks the rule against repeated services. The ads configuration is nested three deep, so its
 * parts work only if dependencies are handed on to the wrapped ones. The outcome is read from a
 * logged line that joins what the ads and analytics services know.
 */
#include "runtime/content/DefaultServices.h"

#include "runtime/content/FrameworkResources.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace Vantrel {
namespace {

TEST(DefaultServicesTest, WrappedConfigurationsGetTheirOwnDependencies) {
    Testing::Harness harness(InstallFramework);
    auto plain = std::make_shared<ScriptableNullAdsManagerConfig>();
    plain->message = "Not today";
    auto byPlatform = std::make_shared<ScriptablePlatformAdsManagerConfig>();
    // With no configuration for a particular platform, this default is the one used.
    byPlatform->defaultConfig = plain;
    auto extended = std::make_shared<ScriptableExtendAdsManagerConfig>();
    extended->config = byPlatform;

    auto services = ScriptableServiceLocatorConfigImpl::WithDefaults();
    services.adsManager = extended;
    services.audioManager = std::make_shared<ScriptableAudioManagerConfigImpl>();
    services.dialogManager = std::make_shared<ScriptableDialogManagerConfigImpl>();
    services.popUpManager = std::make_shared<ScriptablePopUpManagerConfig>();
    // Starting may take several frames, so they are run until the task is done; Result then raises
    // any error from the start.
    const Task<> start = ProvideWith(ServiceLocator::Instance(), services);
    ASSERT_TRUE(harness.RunUntil([&] { return start.IsDone(); }));
    start.Result();

    Inject<IAnalyticsManager>()->SetParameter("level", 1);
    ShowRewardedAd(*Inject<IAdsManager>()).Detach();
    // The result and message come from the innermost configuration, and the level from the
    // analytics parameter, which has to be set before the ad is asked for.
    EXPECT_TRUE(harness.HasLine("[ad_result=not_configured] [ad_message=Not today] [level=1]"));
}

TEST(DefaultServicesTest, AFurtherServiceMayNotRepeatASlot) {
    std::string message;
    EXPECT_TRUE(ScriptableServiceLocatorConfigImpl::ValidateConfigs({}, message));
    // The store already has a slot of its own among the services, so a further configuration for
    // it is refused and the message names the service.
    EXPECT_FALSE(ScriptableServiceLocatorConfigImpl::ValidateConfigs({std::make_shared<ScriptableStoreManagerConfig>()},
                                                                     message));
    EXPECT_EQ(message, "Duplicated type Vantrel.IStoreManager");
}

} // namespace
} // namespace Vantrel
