/*
 * Presses the hidden console button at chosen times and checks when the console opens and what its
 * buttons do. The fixture provides a store, a console with two commands and no ads, then puts a
 * view into the scene. OpensAfter drives that view, and the result is read from the scene by the
 * dialog's name. Whether the presses count depends on the device, which is either a development
 * one or has its id listed in the settings.
 */
#include "host/core/Files.h"
#include "host/device/AndroidRuntime.h"
#include "host/device/Device.h"
#include "host/device/Settings.h"
#include "runtime/console/ConsoleDialog.h"
#include "runtime/console/ConsoleManagerView.h"
#include "runtime/content/DefaultServices.h"
#include "runtime/content/FrameworkResources.h"
#include "support/Harness.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Vantrel {
namespace {

struct Phone final : Host::AndroidRuntime {
    std::string AdvertisingId() const override { return id; }

    std::string id;
};

class ConsoleTest : public testing::Test, public Testing::Harness {
protected:
    ConsoleTest() : Harness(InstallFramework) {
        auto store = std::make_shared<ScriptableStoreManagerConfig>();
        store->items.emplace_back("gold");
        auto console = std::make_shared<ScriptableConsoleManagerConfig>();
        console->commands = {ConsoleCommandConfigAddBalance("gold", 100), ConsoleCommandConfigRemoveAds()};
        auto services = ScriptableServiceLocatorConfigImpl::WithDefaults();
        // Without an ads service the command that removes ads has to fail, which the last test
        // relies on.
        services.adsManager = nullptr;
        services.storeManager = store;
        services.consoleManager = console;
        ProvideWith(ServiceLocator::Instance(), services).Result();
        view =
            &Host::Canvas::AddTo(Scene().AddChild()).GetNode().AddChild().Add<ConsoleManagerView>(BuildConsoleDialog);
    }

    /// Presses after each of the waits, and tells whether the console is then open.
    bool OpensAfter(std::initializer_list<float> waits) {
        for (const float seconds : waits) {
            RunSeconds(seconds);
            view->OnPressed();
        }
        // Gives the presses' effect time to reach the scene before it is searched.
        RunFrames();
        return Find("ConsoleDialog") != nullptr;
    }

    // Initialised after the Harness base and before the constructor's body, so this runtime is in
    // place when the services are provided.
    Phone& phone = Host::Context::Emplace<Host::AndroidRuntime, Phone>();
    ConsoleManagerView* view = nullptr;
};

TEST_F(ConsoleTest, OpensOnThreeQuickPressesAndNeverForAPlayer) {
    EXPECT_FALSE(OpensAfter({0, 0, 0, 0}));
    Shared<Host::Device>().isDevelopment = true;
    // The last three presses span 1 + 2.1 = 3.1 seconds, too long. One more after 0.5 makes the
    // span 2.6, which is enough.
    EXPECT_FALSE(OpensAfter({5, 1, 2.1f}));
    EXPECT_TRUE(OpensAfter({0.5f}));
    Tap("Close");
    // The presses that opened the console are used up, so a single one doesn't open it again.
    EXPECT_FALSE(OpensAfter({0}));
}

TEST_F(ConsoleTest, OpensOnADeviceWhoseIdIsListedToTheLetter) {
    const Testing::TemporaryFolder assets;
    Host::ReplaceFile(assets.Path() / "settings.json", R"({"console": {"allowedDevices": ["other", "abc"]}})");
    Shared<Host::Paths>().assets = assets.Path();
    // Made anew once the path is set, so that the list comes from the file above.
    Shared<Host::Settings>() = Host::Settings();
    // The id that opens comes last, because OpensAfter would still find an open console in a later
    // round.
    for (const auto& [id, opens] : {std::pair{"ABC", false}, {"", false}, {"abc", true}}) {
        phone.id = id;
        // A new view has counted no presses from the round before.
        view = &view->GetNode().AddChild().Add<ConsoleManagerView>(BuildConsoleDialog);
        EXPECT_EQ(OpensAfter({0, 0, 0}), opens) << id;
    }
}

TEST_F(ConsoleTest, EveryCommandHasAButtonWithinReachAndFailsAlone) {
    Shared<Host::Device>().isDevelopment = true;
    int last = 0;
    for (int number = 1; number <= 10; ++number) {
        AddCommand(*Inject<IConsoleManager>(), std::to_string(number), [&last, number] { last = number; });
    }
    // Ten commands join the two configured ones. The last of the twelve has to be within reach of
    // a tap too.
    ASSERT_TRUE(OpensAfter({0, 0, 0}));
    Tap("Remove ads");
    EXPECT_EQ(TakeErrors("Cannot find the requested service"), 1);
    // The failure before this must leave the other buttons working.
    Tap("Add 100 gold");
    Tap("10");
    EXPECT_EQ(Inject<IStoreManager>()->GetBalance("gold"), 100);
    EXPECT_EQ(last, 10);
}

} // namespace
} // namespace Vantrel
