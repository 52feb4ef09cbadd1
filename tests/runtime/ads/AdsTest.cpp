/*
 * Plays ads from a simulated network through the ads managers and checks outcomes, log lines,
 * banner geometry and what happens to the game meanwhile. Most tests start the fixture's manager,
 * begin a show as a task, advance simulated time, and then close the ad or emit network events
 * until the task is done. A show mutes the audio, stops the clock and locks the background, and
 * the tests check that this is undone afterwards. Behaviour and delay of the network are set
 * before the step they should affect.
 */
#include "host/core/Clock.h"
#include "host/sdk/SampleAdSdk.h"
#include "runtime/ads/AdsManager.h"
#include "runtime/ads/AutoLoadAd.h"
#include "runtime/ads/BackgroundManager.h"
#include "runtime/ads/BannerAdLayer.h"
#include "runtime/ads/ExtendAdsManager.h"
#include "runtime/ads/mediation/AppLovinAdsManager.h"
#include "runtime/ads/mediation/BannerAdBridges.h"
#include "runtime/content/FrameworkResources.h"
#include "runtime/dialogs/InfoDialog.h"
#include "runtime/dialogs/PopUp.h"
#include "support/Harness.h"
#include "support/Throws.h"

namespace Vantrel {
namespace {

using Behaviour = Host::SampleAdSdk::Behaviour;

const AdOutcome Completed{AdResult::Completed};
const AdOutcome Canceled{AdResult::Canceled, "Canceled"};
const AdOutcome Capped{AdResult::Capped, "Capped"};

class AdsTest : public testing::Test, public Testing::Harness {
protected:
    // The harness is a base class, so it is running before the member initialisers below ask for
    // shared services. The size of 960 by 540 is what the banner coordinates in the tests are
    // worked out from.
    AdsTest() : Harness(InstallFramework, {.isHeadless = true}) { Resize(960, 540); }

    void Start() {
        // The argument is a time-out in seconds, not a delay: initialisation ends by then even if
        // the network has not answered.
        ads->Initialize(1).Detach();
        RunSeconds(1);
    }

    AdOutcome Await(const Task<AdOutcome>& show) {
        EXPECT_TRUE(RunUntil([&] { return show.IsDone(); }));
        return show.Result();
    }

    // The show passed in is evaluated before the body runs, so the ad is already requested when
    // the seconds begin to count.
    AdOutcome CloseAfter(float seconds, const Task<AdOutcome>& show) {
        RunSeconds(seconds);
        Tap("CloseAd");
        return Await(show);
    }

    void ExpectRestored() {
        // A frame has to run first, as the last check reads the length of the latest frame, which
        // is 0 while an ad stops the clock.
        RunFrames();
        EXPECT_FALSE(audio->IsMuted());
        EXPECT_FALSE(BackgroundManager::Instance().IsLocked());
        EXPECT_FALSE(Find("BlockDialog") || Find("SampleAd"));
        EXPECT_GT(clock.Delta(), 0);
    }

    // Counts matching lines, not matches, so a line that contains the text twice adds one.
    auto Count(std::string_view part) const {
        return std::ranges::count_if(Lines(), [part](const std::string& line) { return line.find(part) != line.npos; });
    }

    Host::Clock& clock = Shared<Host::Clock>();
    Host::SampleAdSdk& network = Host::SampleAdSdk::Instance();
    // Must stay declared before ads, whose initialiser passes it to the builder; members are
    // initialised in the order of their declaration.
    std::shared_ptr<IAudioManager> audio = std::make_shared<NullAudioManager>();
    std::shared_ptr<IAdsManager> ads = AppLovinAdsManager::Builder{.config = {.sdkKey = "secret-key",
                                                                              .bannerAdId = "secret-1",
                                                                              .interstitialAdId = "secret-2",
                                                                              .rewardedAdId = "secret-3"},
                                                                   .audioManager = audio}
                                           .Build();
};

TEST_F(AdsTest, ARewardedAdStopsTheGameAndPaysOnlyWhenWatchedToItsEnd) {
    Start();
    const Task<AdOutcome> show = ShowRewardedAd(*ads);
    RunFrames(2);
    EXPECT_TRUE(audio->IsMuted() && Find("BlockDialog"));
    EXPECT_EQ(clock.Delta(), 0);
    // A second show is refused while the first one runs, and its result is ready without a frame.
    EXPECT_EQ(ShowInterstitialAd(*ads).Result(), Capped);
    EXPECT_EQ(CloseAfter(3.1f, show), Completed);
    ExpectRestored();

    RunSeconds(1);
    // Closing after 2.8 seconds forfeits the reward, while 3.1 seconds were enough above.
    EXPECT_EQ(CloseAfter(2.8f, ShowRewardedAd(*ads)), Canceled);
    ExpectRestored();
    EXPECT_EQ(Count("[track_ad]"), 2);
    // Two lines for two rewarded shows: revenue is reported for the canceled one as well.
    EXPECT_EQ(Count("[network=Sample] revenue=0.012 format=Rewarded"), 2);
    EXPECT_EQ(Count("Show: result=Canceled message=Canceled"), 1);
    // The key and all ad ids of the fixture contain this word, so a count of 0 shows that none of
    // them reaches the log.
    EXPECT_EQ(Count("secret"), 0);
}

TEST_F(AdsTest, AShowEndsCleanlyWhenItsSceneGoesMeanwhile) {
    Start();
    Shared<Host::SceneTree>().RegisterScene("Next", [](Node&) {});
    const Task<AdOutcome> show = ShowInterstitialAd(*ads);
    // The scene changes while the show is pending; the show must still finish and release the
    // mute, the lock and the clock.
    Shared<Host::SceneTree>().LoadScene("Next").Detach();
    RunSeconds(0.5f);
    SetKey(Host::Key::Escape, true);
    // An interstitial counts as completed although little more than half a second has passed,
    // unlike a rewarded ad closed early.
    EXPECT_EQ(Await(show), Completed);
    ExpectRestored();
}

TEST_F(AdsTest, RefusedAndFailedShowsSayWhyAndKeepThePlayersMute) {
    // Calling Result without running a frame also checks that a refusal is immediate. The rewarded
    // ad has an id but no initialised network; the app-open ad has no id, and that reason is given
    // even before initialisation.
    EXPECT_EQ(ShowRewardedAd(*ads).Result(), (AdOutcome{AdResult::NotInitialized, "No ads"}));
    EXPECT_EQ(ShowAppOpenAd(*ads).Result(), (AdOutcome{AdResult::NotConfigured, "No ads"}));
    EXPECT_THAT([&] { ads->ShowFullScreenAd(AdFormat::Rect).Result(); }, Testing::RaisesWith("Invalid ad format"));
    Start();
    network.SetBehaviour(Behaviour::FailToShow);
    EXPECT_EQ(Await(ShowInterstitialAd(*ads)).result, AdResult::Failed);
    ExpectRestored();

    // The mute is now the player's own. A refused show must not lift it, as a plain unmute at the
    // end of every show would.
    audio->SetMuted(true);
    EXPECT_EQ(ShowInterstitialAd(*ads).Result(), (AdOutcome{AdResult::NotLoaded, "No ads"}));
    EXPECT_TRUE(audio->IsMuted());
    // The lock alone is enough to have a show capped, even with no ad on screen.
    BackgroundManager::Instance().Lock();
    EXPECT_EQ(ShowRewardedAd(*ads).Result(), Capped);
    EXPECT_EQ(Count("[track_ad]"), 5);
}

TEST_F(AdsTest, ALateRewardCountsOnlyWithinTheWaitAndOnlyForItsOwnShow) {
    Start();
    Host::AdEvents& events = network.Events(Host::AdKind::Rewarded);
    // The accepted wait lies between 0.05 and 0.15 seconds after Hidden. The late case runs twice
    // because its reward arrives when the show has already given up on it: if that reward were
    // kept, the third show would wrongly complete.
    for (const auto& [lateness, outcome] : {std::pair{0.05f, Completed}, {0.15f, Canceled}, {0.15f, Canceled}}) {
        network.SetBehaviour(Behaviour::Silent);
        const Task<AdOutcome> show = ShowRewardedAd(*ads);
        RunFrames(2);
        network.SetBehaviour(Behaviour::Fill);
        events.Hidden.Emit();
        RunSeconds(lateness);
        events.RewardEarned.Emit();
        EXPECT_EQ(Await(show), outcome);
        RunSeconds(1);
    }
}

TEST_F(AdsTest, FailedLoadsAreRetriedEverMoreSlowlyInOneRun) {
    network.SetBehaviour(Behaviour::NoFill);
    network.SetDelay(0);
    std::vector<int> seconds;
    // Connected before Start so that the first failure, at second 0, is recorded too.
    network.Events(Host::AdKind::Rewarded).LoadFailed.Connect(*ads, [&](const std::string&) {
        seconds.push_back(static_cast<int>(clock.Time()));
    });
    Start();
    EXPECT_EQ(ShowRewardedAd(*ads).Result().result, AdResult::NotLoaded);
    RunSeconds(200);
    // The gaps are 2, 4, 8, 16, 32, 64 and 64: the pause doubles up to a ceiling of 64 seconds.
    // The show refused at second 1 adds no load of its own to the series.
    EXPECT_THAT(seconds, testing::ElementsAre(0, 2, 6, 14, 30, 62, 126, 190));
    network.SetBehaviour(Behaviour::Fill);
    // One longest pause is enough to wait, since the next attempt after 190 is due at 254 and
    // about 201 seconds have passed.
    EXPECT_TRUE(RunUntil([&] { return ads->IsAdLoaded(AdFormat::Rewarded); }, 64));
}

TEST_F(AdsTest, ASlowNetworkDoesNotHoldUpTheStartAndStillLoads) {
    network.SetDelay(3);
    std::vector<bool> answers;
    const Task<> start = ads->Initialize(1, [&](bool isReady) { answers.push_back(isReady); });
    RunSeconds(1.1f);
    EXPECT_TRUE(start.IsDone());
    EXPECT_TRUE(RunUntil([&] { return ads->IsAdLoaded(AdFormat::Interstitial); }));
    // The callback answers once, with false at the time-out, and is not called again when the
    // network becomes ready later.
    EXPECT_THAT(answers, testing::ElementsAre(false));
}

TEST_F(AdsTest, TheBannerGoesWhereItIsPutAndItsLayerMakesRoomUntilAdsAreDisabled) {
    // The layer below is given no manager, so this is its only link to the ads.
    ServiceLocator::Instance().Provide(ads);
    Node& layer = AddRect(Host::Canvas::AddTo(Scene().AddChild()).GetNode(), "Layer", Host::Place::At({}, {50, 50}));
    layer.Add<BannerAdLayer>();
    const auto height = [&layer] { return layer.Get<Host::UiRect>().Size().y; };
    SetBannerAdVisible(*ads, true);
    // The wish to see the banner is kept until the manager has started; the layer reserves no room
    // for it before that.
    EXPECT_EQ(height(), 0);
    Start();
    EXPECT_EQ(height(), 100);
    // The centre at 25 means a banner 50 pixels high on the lower edge. The layer's height of 100
    // is the same size in canvas units, two to a pixel here.
    EXPECT_EQ(CenterOf("SampleBanner"), (Vector2{480, 25}));
    ads->SetBannerAdAnchor({1, 0});
    // A position is that of the banner's anchor point. With the anchor at the lower right corner
    // of a centred banner 320 wide, x is 480 + 160 = 640.
    EXPECT_EQ(GetBannerAdPosition(*ads), (Vector2{640, 0}));

    SetBannerAdPosition(*ads, Vector2{400, 100});
    // The lower right corner goes to 400, 100, so the centre is 400 - 160 = 240 and 100 + 25 =
    // 125.
    EXPECT_EQ(CenterOf("SampleBanner"), (Vector2{240, 125}));
    SetBannerAdPosition(*ads, AdPosition::Top);
    // A named position is independent of the anchor set before: centred, and 540 - 25 = 515 at the
    // top.
    EXPECT_EQ(CenterOf("SampleBanner"), (Vector2{480, 515}));

    ads->DisableAds();
    // Once ads are disabled, asking for the banner again has no effect and the layer gives its
    // room back. Rewarded ads go on working, as the last line of the test checks.
    SetBannerAdVisible(*ads, true);
    EXPECT_FALSE(Find("SampleBanner"));
    EXPECT_EQ(height(), 0);
    EXPECT_EQ(ShowInterstitialAd(*ads).Result(), (AdOutcome{AdResult::Failed, "No ads"}));
    EXPECT_EQ(Count("[track_ad]"), 0);
    EXPECT_EQ(CloseAfter(3.1f, ShowRewardedAd(*ads)), Completed);
}

TEST_F(AdsTest, AnAdaptiveBannerAndARectangleTakeTheRoomTheyReport) {
    ads =
        AppLovinAdsManager::Builder{{.sdkKey = "key", .bannerAdId = "1", .rectAdId = "2", .useAdaptiveBannerAd = true}}
            .Build();
    Start();
    Resize(1920, 1080);
    // The adaptive banner spans the full screen width of 1920, and the reported size must equal
    // the bounds on screen for both formats.
    for (const auto& [format, size] : {std::pair{AdFormat::Banner, Vector2{1920, 100}}, {AdFormat::Rect, {600, 500}}}) {
        ads->SetAdVisible(format, true);
        EXPECT_EQ(ads->GetAdSize(format), size);
        EXPECT_EQ(Find("SampleBanner")->Get<Host::UiRect>().ScreenBounds().Size(), size);
        ads->SetAdVisible(format, false);
        ASSERT_FALSE(Find("SampleBanner"));
    }
}

TEST_F(AdsTest, AWrappedBannerPassesItsEventsAndItsPlaceThrough) {
    const auto banner = AutoLoad(std::make_unique<BaseBannerAd>(std::make_unique<AppLovinBannerAdBridge>("1", false)));
    int loads = 0;
    const auto handle = banner->AddObserver({.OnLoaded = [&loads] { ++loads; }});
    // Visibility and place are set before Initialize on purpose: the wrappers have to keep both
    // and apply them once the banner has loaded.
    banner->SetVisible(true);
    banner->SetRelativePosition(AdPosition::Top);
    banner->Initialize();
    RunSeconds(5);
    // Five seconds leave time for a surplus load, so a count of 1 also shows that a loaded banner
    // is not loaded again.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(CenterOf("SampleBanner"), (Vector2{480, 515}));
}

TEST_F(AdsTest, RevenueWithoutAPrecisionIsNotReported) {
    Start();
    for (const char* precision : {"", "undefined", "estimated"}) {
        // The three payments differ in their precision alone, and one line comes out. The fixture
        // configures no rectangle ad, so revenue is reported from the network's event whatever ids
        // are set.
        network.Events(Host::AdKind::Rectangle).Paid.Emit({"unit", "net", 1.5, precision});
    }
    EXPECT_EQ(Count("[network=net] revenue=1.5 format=Rect"), 1);
}

TEST_F(AdsTest, BlankSettingsCountAsMissing) {
    ScriptableAppLovinAdsManagerConfig asset;
    const ServiceDependencies none({nullptr, nullptr});
    asset.config = {.sdkKey = " ", .rewardedAdId = "\t"};
    // A missing key fails as soon as the initializer is created, whereas a blank ad id, below,
    // shows up only as the outcome of a show.
    EXPECT_THAT([&] { asset.CreateInitializer(none); }, Testing::RaisesWith("Missing sdk key"));
    asset.config.sdkKey = "key";
    const auto manager = ServiceCast<IAdsManager>(asset.CreateInitializer(none)->Instance());
    EXPECT_EQ(ShowRewardedAd(*manager).Result().result, AdResult::NotConfigured);
}

TEST_F(AdsTest, TheCapHoldsBackOnlyInterruptingAdsAndAnyCompletedAdRestartsIt) {
    // With a cap of 3 seconds and an inner manager that completes everything, the refusals below
    // come from the cap alone.
    ExtendAdsManager capped(NullAdsManager::Builder{AdResult::Completed, ""}.Build(), nullptr, nullptr, 3, false);
    EXPECT_EQ(ShowInterstitialAd(capped).Result(), Completed);
    RunSeconds(2);
    EXPECT_EQ(ShowAppOpenAd(capped).Result(), Capped);
    EXPECT_EQ(ShowRewardedAd(capped).Result(), Completed);
    RunSeconds(2);
    // Four seconds have passed since the interstitial but only two since the rewarded ad, which
    // restarted the count. Another 1.1 make 3.1 and the cap is over.
    EXPECT_EQ(ShowInterstitialAd(capped).Result(), Capped);
    RunSeconds(1.1f);
    EXPECT_EQ(ShowInterstitialAd(capped).Result(), Completed);
}

TEST_F(AdsTest, ARewardedAdThatGivesNothingTellsThePlayerWhy) {
    const auto canvases = std::make_shared<CanvasManager>();
    canvases->PushCanvas(Host::Canvas::AddTo(Scene().AddChild()));
    const auto build = [](Node& node) { node.Add<InfoDialog>(AddLabel(node, {}, {})); };
    ExtendAdsManager telling(
        ads, std::make_shared<DialogManager>(canvases, std::vector{Prefab::Of<InfoDialog>("Info", build)}),
        std::make_shared<PopUpManager>(canvases, BuildPopUp), 0, true);
    const Task<AdOutcome> show = ShowRewardedAd(telling);
    auto* dialog = Scene().FindBelow<InfoDialog>();
    // The show stays pending while its dialog is open; hiding the dialog is what lets the outcome
    // through.
    ASSERT_TRUE(dialog && !show.IsDone());
    EXPECT_EQ(dialog->Content(), "No ads");
    dialog->Hide().Detach();
    EXPECT_EQ(Await(show).result, AdResult::NotInitialized);

    Start();
    // This reason is told by a pop-up, which does not hold the show back: the result is there at
    // once.
    EXPECT_EQ(ShowRewardedAd(telling).Result().result, AdResult::NotLoaded);
    EXPECT_TRUE(Scene().FindBelow<PopUp>());
}

TEST(AdsShutDownTest, TheApplicationCanCloseBehindAnAd) {
    Testing::Harness harness([] {
        InstallFramework();
        ServiceLocator::Instance().Provide(
            AppLovinAdsManager::Builder{{.sdkKey = "key", .bannerAdId = "banner", .rewardedAdId = "rewarded"}}.Build());
        Inject<IAdsManager>()->Initialize(1).Detach();
    });
    harness.RunSeconds(1);
    ShowRewardedAd(*Inject<IAdsManager>()).Detach();
    // The frames let the ad open, so that the restart really happens while it is on screen.
    harness.RunFrames(2);
    ASSERT_TRUE(harness.Find("SampleAd"));
    harness.Restart();
    // The lock belongs to a show nobody awaits any more; if it outlived the restart, later shows
    // would be capped.
    EXPECT_FALSE(BackgroundManager::Instance().IsLocked());
}

} // namespace
} // namespace Vantrel
