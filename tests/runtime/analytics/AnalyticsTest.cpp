/*
 * Checks what analytics managers pass on to their back ends, and when. One group uses a
 * hand-written bridge whose start the test completes or fails itself, which exposes the queueing
 * of early calls. The others read the harness's log lines or the written event file, covering
 * global parameters, screens, ads, plays and consent. Where lines are compared as a whole list, an
 * extra or missing call fails the test as much as a wrong one.
 */
#include "host/core/Files.h"
#include "host/sdk/SampleAdSdk.h"
#include "runtime/analytics/AnalyticsConfigs.h"
#include "runtime/analytics/AnalyticsManager.h"
#include "runtime/analytics/PlayTracker.h"
#include "runtime/dialogs/Dialog.h"
#include "support/Harness.h"
#include "support/Throws.h"

namespace Vantrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Its initialisation stays pending until the test settles answer, and each later call is noted in
// the order of arrival. A screen without a name is noted as "-".
class SlowBridge final : public IAnalyticsBridge {
public:
    Task<bool> Initialize() override { return answer.GetTask(); }
    void SetEnabled(bool) override { calls.emplace_back("switch"); }
    void LogScreen(const std::optional<std::string>& name) override { calls.push_back("screen " + name.value_or("-")); }
    void LogEvent(const std::string& name, const AnalyticsParameters&) override { calls.push_back(name); }
    void LogAdRevenue(const AdRevenue&, const AnalyticsParameters&) override { calls.emplace_back("revenue"); }

    CompletionSource<bool> answer;
    std::vector<std::string> calls;
};

class SlowAnalyticsTest : public testing::Test, public Testing::Harness {
protected:
    // Must stay declared before manager. The initialiser of manager calls MakeBridge, which sets
    // this pointer; declared after it, the nullptr here would overwrite the result.
    SlowBridge* bridge = nullptr;
    BaseAnalyticsManager manager{MakeBridge(), std::make_shared<NullConsentManager>()};

private:
    // Ownership goes to the manager, and the raw pointer kept beside it is valid only as long as
    // the manager lives.
    std::unique_ptr<SlowBridge> MakeBridge() {
        auto made = std::make_unique<SlowBridge>();
        bridge = made.get();
        return made;
    }
};

TEST_F(SlowAnalyticsTest, KeepsCallsInOrderForABackEndThatAnswersAfterTheTimeOut) {
    manager.PushScreen("a");
    const Task<> start = manager.Initialize(1);
    // The second call joins the start under way, so its 5 seconds do not matter: both tasks end
    // with the first time-out of 1.
    const Task<> second = manager.Initialize(5);
    RunSeconds(0.9f);
    EXPECT_FALSE(start.IsDone());
    RunSeconds(0.2f);
    EXPECT_TRUE(start.IsDone() && second.IsDone());

    LogEvent(manager, "early");
    EXPECT_TRUE(manager.PopScreen());
    // The only screen is gone already, so this call reports false and must not add a second
    // "screen -" to the list.
    EXPECT_FALSE(manager.PopScreen());
    EXPECT_THAT(bridge->calls, IsEmpty());
    // The time-out ended the wait but not the queue. The late answer releases the three held calls
    // in order, and the revenue logged afterwards follows them.
    bridge->answer.Complete(true);
    manager.LogAdRevenue({});
    EXPECT_THAT(bridge->calls, ElementsAre("screen a", "early", "screen -", "revenue"));
}

TEST_F(SlowAnalyticsTest, AFailedBackEndHearsOnlyOfTheSwitch) {
    LogEvent(manager, "early");
    const Task<> start = manager.Initialize(1);
    bridge->answer.Fail(std::make_exception_ptr(Host::Error("broken")));
    // A back end that fails to start does not fail the manager's start; the error is logged
    // instead.
    EXPECT_NO_THROW(start.Result());
    EXPECT_EQ(TakeErrors("broken"), 1);

    LogEvent(manager, "late");
    manager.DisableAnalytics();
    manager.DisableAnalytics();
    // The event queued before the failure is dropped like the one after it, and the repeated
    // switch is passed on once.
    EXPECT_THAT(bridge->calls, ElementsAre("switch"));
}

class AnalyticsTest : public testing::Test, public Testing::Harness {
protected:
    AnalyticsTest() { manager->Initialize(1).Detach(); }

    std::shared_ptr<IAnalyticsManager> manager = HostAnalyticsManager::Builder{}.Build();
};

struct Jump final : IAnalyticsEvent {
    std::string Name() const override { return "jump"; }
    // A function template cannot be virtual, so LogEvent has to be given the event by its own
    // type, not as an IAnalyticsEvent, to reach these parameters.
    void Describe(auto parameter) const { parameter("height", 2.5f); }
};

TEST_F(AnalyticsTest, EventsCarryTheGlobalParametersAndTheScreenUnlessTheyHaveTheirOwn) {
    manager->SetParameter("level", 3);
    manager->SetParameter("mode", "hard");
    manager->PushScreen("map");
    // The event's own level of 5 wins over the global 3, and a parameter without a value is left
    // out.
    LogEvent(*manager, "x", {{"level", 5}, {"nothing", {}}});
    // An empty value removes a global parameter, which is why mode is missing from the second
    // event.
    manager->SetParameter("mode", {});
    LogEvent(*manager, Jump{});
    EXPECT_THAT(Lines(), ElementsAre("screen=map", "[x] [level=5] [mode=hard] [screen=map]",
                                     "[jump] [height=2.5] [level=3] [screen=map]"));
}

TEST_F(AnalyticsTest, ScreensEndWithTheirSceneOrDialogEvenWhenThatIsNeverHidden) {
    Node& scene = Scene().AddChild();
    auto& shop = scene.AddChild().Add<Dialog>();
    auto& pause = scene.AddChild().Add<Dialog>();
    TrackScene(*manager, scene.Add<Component>(), "menu");
    TrackDialog(*manager, shop, "shop");
    TrackDialog(*manager, pause, "pause");
    shop.Show().Detach();
    shop.Hide().Detach();
    RunFrames();
    pause.Show().Detach();
    // The pause dialog is still shown. Its screen has to end before the scene's, which gives
    // "menu" once more and then the line without a name.
    scene.Destroy();
    RunFrames();
    EXPECT_THAT(Lines(),
                ElementsAre("screen=menu", "screen=shop", "screen=menu", "screen=pause", "screen=menu", "screen="));
}

TEST_F(AnalyticsTest, OnlyACompletedAdIsAConversion) {
    TrackAd(*manager, AdFormat::RewardedInterstitial, AdResult::Completed, "");
    TrackAd(*manager, AdFormat::Interstitial, AdResult::Capped, "Capped");
    for (const auto& [banner, error] :
         {std::pair{AdFormat::Banner, "Banner is no full-screen format (parameter 'format')"},
          std::pair{AdFormat::Rect, "Rect is no full-screen format (parameter 'format')"}}) {
        // A banner format is refused before anything is logged; the three lines expected below
        // belong to the two calls above.
        EXPECT_THAT([&] { TrackAd(*manager, banner, AdResult::Completed, ""); },
                    testing::ThrowsMessage<Host::ArgumentOutOfRangeError>(testing::StrEq(error)));
    }
    EXPECT_THAT(Lines(), ElementsAre("[conv_interstitial_rewarded_completed]",
                                     "[track_ad] [ad_format=rewarded_interstitial] [ad_result=completed] [ad_message=]",
                                     "[track_ad] [ad_format=interstitial] [ad_result=capped] [ad_message=Capped]"));
}

TEST_F(AnalyticsTest, APlayIsReportedFromStartToEnd) {
    auto tracker = CreatePlayTracker(*manager, "easy", 9);
    tracker->Start();
    tracker->ProcessUpdate(1.5f);
    tracker->Die(Vector2{1, 2}, "fall");
    tracker->Revive();
    // The revival itself is still logged with a count of 0, and the count of 1 appears from the
    // next report on.
    tracker->Fail();
    // Dropping a tracker that has already reported its end adds no further line.
    tracker.reset();
    // Without Start and without a mode, the report has a duration of 0 and leaves mode out.
    CreatePlayTracker(*manager, 10)->Complete();
    TrackClick(*manager, "home");
    EXPECT_THAT(Lines(), ElementsAre("[conv_play_start_easy_9] [mode=easy] [level=9] [revive_count=0]",
                                     "[track_play] [result=start] [mode=easy] [level=9] [revive_count=0]",
                                     "[track_play] [result=die] [position_x=1] [position_y=2] [reason=fall] "
                                     "[mode=easy] [level=9] [revive_count=0]",
                                     "[track_play] [result=revive] [mode=easy] [level=9] [revive_count=0]",
                                     "[track_play] [result=fail] [duration=1.5] [mode=easy] [level=9] [revive_count=1]",
                                     "[track_play] [result=complete] [duration=0] [level=10] [revive_count=0]",
                                     "[track_click] [button=home]"));
}

TEST(SuiteAnalyticsTest, WritesEventsOnlyAfterConsentAndUntilItIsDisabled) {
    Testing::Harness harness;
    ScriptableMultiAnalyticsManagerConfig config;
    config.configs = {std::make_shared<ScriptableHostAnalyticsManagerConfig>(),
                      std::make_shared<ScriptableFirebaseAnalyticsManagerConfig>()};
    const auto initializer =
        config.CreateInitializer(ServiceDependencies({std::make_shared<AppLovinConsentManager>()}));
    const auto manager = ServiceCast<IAnalyticsManager>(initializer->Instance());
    const auto file = harness.DataFolder() / "analytics.jsonl";

    // Consent comes through this network, so its delay holds back the consent as well.
    Host::SampleAdSdk::Instance().SetDelay(3);
    const Task<> start = initializer->Initialize();
    LogEvent(*manager, "x", {{"flag", true}, {"ratio", 0.5f}, {"nothing", {}}, {"text", "a\n\xff"}});
    harness.RunSeconds(2);
    // After 2 of the 3 seconds the host's own manager has logged the event, while the one that
    // needs consent has not even created its file.
    EXPECT_TRUE(harness.HasLine("[x]"));
    EXPECT_FALSE(start.IsDone() || exists(file));
    ASSERT_TRUE(harness.RunUntil([&] { return start.IsDone(); }));

    manager->LogAdRevenue({AdNetwork::AppLovin, "net", 0.25, "USD", AdFormat::AppOpen, "unit"});
    manager->LogAdRevenue({.mediationNetwork = AdNetwork::AdMob});
    manager->DisableAnalytics();
    LogEvent(*manager, "late");
    const std::string events = Host::ReadFile(file);
    // One line each for the event and the first revenue. The revenue without a source or value and
    // the event after the switch-off write none.
    EXPECT_EQ(std::ranges::count(events, '\n'), 2);
    // In this raw string \n is a backslash and a letter: the line break is written escaped, so
    // that an event stays on one line. The flag becomes 1 and the parameter without a value is
    // missing.
    EXPECT_THAT(events, HasSubstr(R"("event":"x","parameters":{"flag":1,"ratio":0.5,"text":"a\n)"));
    EXPECT_THAT(events, HasSubstr(R"({"ad_platform":"AppLovin","ad_source":"net","ad_unit_name":"unit",)"
                                  R"("ad_format":"App Open","value":0.25,"currency":"USD"})"));

    config.configs.push_back(std::make_shared<ScriptableKochavaAnalyticsManagerConfig>());
    // The absent package is reported when the initializer is created, before anything is started.
    EXPECT_THAT([&] { config.CreateInitializer(ServiceDependencies({nullptr, nullptr})); },
                Testing::RaisesWith("Missing packages: com.vantrel.kochava"));
}

} // namespace
} // namespace Vantrel
