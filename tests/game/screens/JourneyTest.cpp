/*
 * Plays stretches of the game as a user would: the tests press nodes by name, let frames run, and
 * then compare gold, texts and state. JourneyTest is itself a Player, so its actions are called
 * directly. Results are read both from the scene and from the injected services, and where
 * something has to last, Restart comes between the action and the check. Node names in the layouts
 * are therefore relied on here, and renaming one breaks the tests that look for it. Dialogs and
 * controls that no screen opens are put on the canvas by the tests themselves.
 */
#include "game/content/ui/Layouts.h"
#include "game/content/world/World.h"
#include "game/screens/Player.h"
#include "game/ui/level/ResultDialogs.h"
#include "game/ui/level/ReviveDialog.h"
#include "game/ui/shops/ShopDialog.h"
#include "game/ui/shops/ShopGunDialog.h"
#include "game/world/hero/Character.h"
#include "host/core/Clock.h"
#include "host/device/Device.h"
#include "host/scene/Resources.h"
#include "host/sdk/SampleAdSdk.h"
#include "levels/Route.h"

namespace App {
namespace {

using Host::Key;
using Testing::Player;

struct JourneyTest : testing::Test, Player {
    static IBoosterManager& Stock() { return Level().CharacterManager().BoosterManager(); }
    // Read from the fire button and not from the stock, so it tells what the player would shoot
    // with. A level has to be on screen, as the result of Find is used unchecked.
    static BoosterType GunInHand() { return Find("Fire")->Get<ButtonController>().GunType(); }
    /// Empty where no hero is drawn.
    static std::string OutfitUnder(const Node& node) {
        const auto* skeleton = node.FindBelow<Host::Skeleton>();
        return skeleton ? skeleton->GetSkin().name : "";
    }

    void Hold(Key key, float seconds) {
        SetKey(key, true);
        RunSeconds(seconds);
        SetKey(key, false);
        // Gives the game a chance to see the key released before the test goes on.
        RunFrames();
    }
};

TEST_F(JourneyTest, AFirstRunLeadsToTheSecondLevelAndARestartKeepsItsWinnings) {
    AwaitNode("NextStep");
    // The level runs under the tutorial, and the route counts from its first frame.
    for (const Testing::Beat beat : Testing::LoadRoute(1)) {
        // No frames are run here for the tutorial, since extra ones would shift all the later
        // beats of the route.
        if (Find("NextStep")) {
            Touch(Host::PointerEvent::Phase::Down, CenterOf("NextStep"));
            Touch(Host::PointerEvent::Phase::Up, CenterOf("NextStep"));
        }
        beat.Play(*this);
    }
    Testing::Beat{}.Play(*this);
    WatchAd();
    AwaitNode("Next");
    EXPECT_FALSE(Find("SampleBanner"));
    const int collected = Gold();
    EXPECT_GT(collected, 0);

    RunSeconds(0.5f);
    // Repeated taps must pay the reward once, which the sum below would otherwise exceed.
    for (int tap = 0; tap < 3; ++tap) {
        Tap("Next");
    }
    // Doubled because the route earns three stars, as the last check of this test confirms.
    const int won = collected + 2 * Constant::REWARD_COIN_COMPLETE_LEVEL;
    EXPECT_EQ(Gold(), won);
    AwaitNode("LoseIt");
    EXPECT_TRUE(Find("SampleBanner")) << "the free outfit is offered under the banner";
    Press("LoseIt");
    AwaitNode("Play");
    EXPECT_TRUE(Shows("LEVEL 2"));

    Restart();
    AwaitNode("Settings");
    EXPECT_EQ(Gold(), won);
    // The service counts levels from 0, so 1 here is what the map calls LEVEL 2, and the stars
    // just won belong to level 0.
    EXPECT_EQ(Inject<ILevelService>()->CurrentLevel(), 1);
    EXPECT_EQ(Inject<ILevelService>()->GetStar(0), 3);
}

TEST_F(JourneyTest, AFailedLevelIsRevivedForGoldThenForAnAdAndAtLastRetriedAndWon) {
    AwaitNode("NextStep");
    // An outfit other than the basic one, so that a dialog which ignores the choice and draws the
    // default is noticed.
    Inject<ICharacterSkinManager>()->SetOwned(CharacterSkin::Pilot, true);
    Inject<ICharacterSkinManager>()->SetCurrentSkin(CharacterSkin::Pilot);
    StartLevel(1, 150);
    const std::string worn = OutfitUnder(static_cast<Character*>(Level().CharacterManager().GetCharacter())->GetNode());
    Fall();
    AwaitNode("Pay");
    EXPECT_EQ(OutfitUnder(Scene().FindBelow<ReviveDialog>()->GetNode()), worn);
    RunSeconds(0.5f);
    Tap("Pay");
    // The second tap must have no effect. One revival costs 100, which leaves 50 of the 150 and
    // the level running.
    Tap("Pay");
    RunSeconds(1);
    EXPECT_EQ(Gold(), 50);
    EXPECT_EQ(Level().GetState(), LevelView::State::Playing);

    Fall();
    Press("Pay");
    ASSERT_TRUE(Find("GoldTab")) << "too little gold leads to the shop";
    // The offer to revive has to outlast a stay in the shop, because its ad button is pressed
    // right after the shop closes.
    RunSeconds(6);
    Press("Close");
    Press("WatchAd");
    WatchAd();
    EXPECT_EQ(Gold(), 50);
    EXPECT_EQ(Level().GetState(), LevelView::State::Playing);
    EXPECT_FALSE(Level().IsPaused());

    // After one revival for gold and one for an ad there is no third offer: the fall leads past an
    // ad to the failure dialog.
    Fall();
    WatchAd();
    AwaitNode("Retry");
    EXPECT_EQ(OutfitUnder(Scene().FindBelow<LevelFailedDialog>()->GetNode()), worn);
    Press("Retry");
    Press("Play");
    EXPECT_EQ(LevelNumber(), 1);
    EXPECT_EQ(Level().GetState(), LevelView::State::Playing);

    Finish();
    WatchAd();
    // The first win past the tutorial asks for a rating.
    Press("Close");
    AwaitNode("Next");
    EXPECT_EQ(OutfitUnder(Scene().FindBelow<LevelCompleteDialog>()->GetNode()), worn);
}

TEST_F(JourneyTest, RevivingBeforeTheBossWasHitResumesTheFight) {
    // The gold is exactly the price of one revival.
    StartLevel(9, 100);
    Fall();
    Press("Pay");
    RunSeconds(3);

    EXPECT_EQ(Level().GetState(), LevelView::State::Playing);
    // A boss that has taken no damage must not count as beaten once the hero is back.
    EXPECT_GT(Scene().FindBelow<BossStats>()->Health(), 0);
    EXPECT_EQ(Inject<ILevelService>()->CurrentLevel(), 9);
}

TEST_F(JourneyTest, AnOutfitIsRefusedThenBoughtAndStaysOn) {
    GoToMenu();
    Press("Skins");
    Press("Buy5");
    EXPECT_TRUE(Shows("Not enough coin!"));
    Press("Ok");
    // Only the counter itself opens the gold shop here.
    Press("Plus");
    EXPECT_EQ(Scene().FindBelow<ShopDialog>(), nullptr);
    Press("GoldBar");
    // The pack holds just the price of the outfit: gold was too little before it and is 0 after
    // the purchase.
    Press("Pack2");
    Press("Close");
    Press("Buy5");
    EXPECT_EQ(Gold(), 0);
    Press("Skin5");
    EXPECT_TRUE(Shows("+ 15% coin reward win / level"));

    Restart();
    AwaitNode("Settings");
    EXPECT_EQ(Inject<ICharacterSkinManager>()->CurrentSkin(), CharacterSkin::Pig);
}

TEST_F(JourneyTest, ABoughtGunIsTakenUpFiredEmptyAndGivesWayToTheNext) {
    StartLevel(1, 400);
    Press("BuyGun");
    Press("BestOfferTab");
    // These names number the offers and not the guns. The first sells Gun1 and the second Gun3,
    // which is bought last and so ends up in hand.
    Press("Gun0");
    Press("Gun1");
    Press("Close");
    EXPECT_EQ(Gold(), 0);
    ASSERT_EQ(GunInHand(), BoosterType::Gun3);
    Press("SwapGun");
    ASSERT_EQ(GunInHand(), BoosterType::Gun1);

    // The limit turns a gun that never runs empty into a failed check instead of an endless loop.
    for (int shot = 0; shot < 100 && GunInHand() == BoosterType::Gun1; ++shot) {
        Hold(Key::Space, 0.3f);
    }
    // The next gun that still has bullets is taken up.
    EXPECT_EQ(GunInHand(), BoosterType::Gun3);
    EXPECT_EQ(Inject<IShopBoosterManager>()->GetBulletsByGun(BoosterType::Gun1).count, 0);
}

TEST_F(JourneyTest, TheFireButtonDimsWhileItsGunHasNoBullets) {
    StartLevel(1);
    const Node& background = *Find("Fire")->FindChild("ui/pad");
    const auto alphas = [&background] {
        return std::pair{background.Get<Image>().GetColor().a, background.FindChild("Icon")->Get<Image>().GetColor().a};
    };
    // Empty comes first, so that the second case also proves that the dimming is undone.
    for (const auto& [bullets, alpha] : {std::pair{0, 0.7f}, std::pair{1, 1.0f}}) {
        Stock().SetBulletsByGun(BoosterType::Default, bullets);
        // Read without running a frame in between, so the button has to follow the stock at once,
        // its icon together with its background.
        EXPECT_EQ(alphas(), std::pair(alpha, alpha)) << bullets;
    }
}

TEST_F(JourneyTest, BulletsAreNotSoldForAGunWithoutLimit) {
    GoToMenu(100);
    // Has to be set before the shop is opened and the offer pressed. The gold left at 100 shows
    // that nothing was sold.
    Inject<IShopBoosterManager>()->SetBulletsByGun(BoosterType::Gun1, Bullets::Unlimited);
    Press("Shop");
    Press("BestOfferTab");
    Press("Gun0");
    EXPECT_EQ(Gold(), 100);
}

TEST_F(JourneyTest, OnlyAnAdWatchedToItsEndPays) {
    GoToMenu();
    Press("Bonus");
    // Half a second is too short to earn anything: the ad is left early, and a dialog says so
    // instead of paying.
    WatchAd(0.5f);
    Press("Ok");
    EXPECT_EQ(Gold(), 0);

    Press("Bonus");
    WatchAd();
    EXPECT_EQ(Gold(), Constant::REWARD_WATCH_ADS);

    // The third outcome, an ad that never comes up, must also end in a dialog and leave the gold
    // at the one reward earned so far.
    Host::SampleAdSdk::Instance().SetBehaviour(Host::SampleAdSdk::Behaviour::FailToShow);
    Press("Bonus");
    Press("Ok");
    EXPECT_EQ(Gold(), Constant::REWARD_WATCH_ADS);
}

TEST_F(JourneyTest, TheGunGiftPausesTheLevelForItsAd) {
    StartLevel(1);
    Press("Gift2");
    EXPECT_TRUE(Level().IsPaused());
    WatchAd();
    EXPECT_FALSE(Level().IsPaused());
    // The gift goes straight into the hero's hand, with 15 bullets in it.
    EXPECT_EQ(GunInHand(), BoosterType::Gun2);
    EXPECT_EQ(Stock().GetBulletsByGun(BoosterType::Gun2).count, 15);
}

TEST_F(JourneyTest, ClosingTheGameOverADialogOrAnAdKeepsTheCollectedCoins) {
    for (const char* button : {"Pause", "Gift0"}) {
        AwaitNode("Hud");
        Await([] { return !Level().IsPaused(); }, "the level");
        // Level 1 is never finished here, so the tutorial may be back after each restart. The loop
        // copes with whatever number of steps it has.
        while (Find("NextStep")) {
            Press("NextStep");
        }
        // The second round starts with the coins of the first, so the gain is measured from here
        // and not from 0.
        const int before = Gold();
        Hold(Key::RightArrow, 3);
        const int shown = Scene().FindBelow<GoldBar>()->Amount();
        // Without a coin collected, the comparison after the restart would prove nothing.
        ASSERT_GT(shown, before);
        Press(button);

        Restart();
        AwaitNode("Hud");
        EXPECT_EQ(Gold(), shown) << button;
    }
}

TEST_F(JourneyTest, TheOnScreenControlsWorkUnderTwoFingersAndThePauseMenuLeaves) {
    StartLevel(1);
    const Vector3 start = Level().CharacterManager().Position();
    // The last argument tells the fingers apart. Both stay down together, so the hero has to run
    // and jump at the same time.
    Touch(Host::PointerEvent::Phase::Down, CenterOf("Right"), 0);
    Touch(Host::PointerEvent::Phase::Down, CenterOf("Jump"), 1);
    RunSeconds(0.3f);
    EXPECT_GT(Level().CharacterManager().Position().x, start.x + 0.5f);
    EXPECT_GT(Level().CharacterManager().Position().y, start.y + 0.5f);
    Touch(Host::PointerEvent::Phase::Up, CenterOf("Right"), 0);
    Touch(Host::PointerEvent::Phase::Up, CenterOf("Jump"), 1);

    Press("Pause");
    const float time = Level().ElapsedTime();
    Press("Music");
    EXPECT_FALSE(Inject<Vantrel::IAudioManager>()->IsMusicEnabled());
    // Compared exactly on purpose: a paused level adds nothing at all to its time, however long
    // the menu is used.
    EXPECT_EQ(Level().ElapsedTime(), time);
    Press("Quit");
    WatchAd();
    AwaitNode("Settings");
}

TEST_F(JourneyTest, TheProgressBarStartsEmptyUnderTheFirstDialog) {
    // With two levels won, the third is the first one still to be played and can be opened.
    GoToMenu(0, 2);
    Press("Play");
    Press("Level3");
    AwaitNode("Play");
    EXPECT_LT(Find("ui/bar-fill")->Get<Image>().FillAmount(), 0.1f);
}

TEST_F(JourneyTest, ABossBeatenLeavesNoStarsToHaveMissed) {
    StartLevel(9);
    auto& dialog = Shared<Host::Resources>()
                       .Instantiate(DialogPath(LevelCompleteDialog::Name), *Find("Canvas"))
                       .Get<LevelCompleteDialog>();
    // The dialog is not waited for, as it stays open until somebody answers it. The frames run
    // next bring it up.
    dialog.Show().Detach();
    RunSeconds(1);
    EXPECT_TRUE(Find("WonStars"));
    // Told of the boss only after it is on screen, the dialog has to take away the stars that it
    // already shows.
    dialog.SetBossSkin(Level().EnemyManager().BossSkin());
    EXPECT_FALSE(Find("WonStars"));
}

TEST_F(JourneyTest, TheMapWaitsForANetworkAndKeepsLockedLevelsShut) {
    GoToMenu();
    Shared<Host::Device>().reachability = Host::Reachability::NotReachable;
    Press("Play");
    // Still without a network, so the same offer has to be there again.
    Press("Retry");
    ASSERT_TRUE(Find("Retry"));
    // A newly made device supplies the default value, so the test need not name it.
    Shared<Host::Device>().reachability = Host::Device().reachability;
    Press("Retry");
    Press("Level3");
    RunSeconds(1);
    EXPECT_EQ(Scene().Name(), MapSceneName);
}

TEST_F(JourneyTest, TheMapOpensAtItsStartUpToTheLastWorldAndAtItsEndInIt) {
    GoToMenu();
    // The two sides of the border: counted from 0, level 30 is the first of the last world.
    for (const int current : {29, 30}) {
        Inject<ILevelService>()->SetCurrentLevel(current);
        Press("Play");
        AwaitNode("Level1");
        RunFrames();
        const Rect view = Find("Stage")->Get<Host::UiRect>().ScreenBounds();
        const Rect map = Find("Map")->Get<Host::UiRect>().ScreenBounds();
        // Before the last world the left edges of map and view meet, and from there on the right
        // edges do. One pixel is allowed for rounding.
        if (current < 30) {
            EXPECT_NEAR(map.x, view.x, 1);
        } else {
            EXPECT_NEAR(map.Max().x, view.Max().x, 1);
        }
        Press("Menu");
        AwaitNode("Settings");
    }
}

TEST_F(JourneyTest, TheMapsBonusPaysTwiceAndThenShowsItsWait) {
    // Every level won, so that every row of stars is shown.
    GoToMenu(0, Content::LevelCount);
    Press("Play");
    for (int reward = 1; reward <= 2; ++reward) {
        Press("Bonus");
        WatchAd();
    }
    EXPECT_EQ(Gold(), 2 * Constant::REWARD_WATCH_ADS);
    // The label is refreshed once a second.
    RunSeconds(1);
    const Node& bonus = *Find("Bonus");
    const auto left = Inject<ICountdownCoinManager>()->GetRemainingTime();
    // The label may be up to a second old and then shows one second more than the service has just
    // reported.
    EXPECT_TRUE(Shows(GetTimeString(left), bonus) || Shows(GetTimeString(left + 1), bonus)) << left;
    // The map scrolls beneath it, so it has to stay lower than any star.
    const float waitTop = Find("Wait")->Get<Host::UiRect>().ScreenBounds().Max().y;
    for (int level = 1; level <= Content::LevelCount; ++level) {
        const Node& stars = *Find("Level" + std::to_string(level))->FindChild("Stars");
        // Stars that are not shown cannot collide with the label, so their bounds are left out.
        if (!stars.IsActiveInTree()) {
            continue;
        }
        for (const auto& star : stars.Children()) {
            EXPECT_LT(waitTop, star->Get<Host::UiRect>().ScreenBounds().y) << level;
        }
    }
    Press("Bonus");
    // Both rewards are spent, so the press must not start an ad.
    EXPECT_FALSE(Find("CloseAd"));

    auto& clock = Shared<Host::Clock>();
    clock.SetUnixTime(clock.UnixTime() + ICountdownCoinManager::Interval);
    // Slightly more than the label's refresh of one second, so that at least one falls within it.
    RunSeconds(1.1f);
    EXPECT_TRUE(Shows("", bonus));
    Press("Bonus");
    WatchAd();
    EXPECT_EQ(Gold(), 3 * Constant::REWARD_WATCH_ADS);
}

TEST_F(JourneyTest, FewerThanFiveStarsLeadToAFeedbackMail) {
    GoToMenu();
    std::vector<std::string> opened;
    Shared<Host::Device>().openUrl = [&opened](const std::string& url) { opened.push_back(url); };
    Press("RateUs");
    Press("Star3");
    Press("Rate");
    AwaitNode("Send");
    Shared<Host::Input>().AddText("More fish & chips");
    Press("Send");

    ASSERT_EQ(opened.size(), 1U);
    // Only the two ends are compared, which leaves address and subject free. The ampersand has to
    // be escaped, since a bare one would start a new field of the mail link.
    EXPECT_TRUE(opened[0].starts_with("mailto:") && opened[0].ends_with("More%20fish%20%26%20chips")) << opened[0];
}

TEST_F(JourneyTest, TheRatingAfterAWinHidesTheBannerAndTheFeedbackAfterItDoesNot) {
    StartLevel(1);
    // Keeps the mail that Send asks for from being opened on the machine running the test.
    Shared<Host::Device>().openUrl = [](const std::string&) {};
    Finish();
    WatchAd();
    AwaitNode("Rate");
    EXPECT_FALSE(Find("SampleBanner"));
    // Four stars are fewer than five, so the rating goes on to the feedback dialog, where the
    // banner is back until the result is shown.
    Press("Star4");
    Press("Rate");
    AwaitNode("Send");
    EXPECT_TRUE(Find("SampleBanner"));
    Press("Send");
    AwaitNode("Next");
    EXPECT_FALSE(Find("SampleBanner"));
    EXPECT_TRUE(Inject<IRateManager>()->IsComplete());
}

TEST_F(JourneyTest, TheShopsFreeGoldPaysTwiceAndAPressDuringItsWaitIsOnlyCounted) {
    GoToMenu();
    Press("Shop");
    const int freeGold = GetGain(*Inject<Vantrel::IStoreManager>(), "free_gold", GoldId);
    EXPECT_FALSE(Shows(std::to_string(freeGold), *Find("WatchAd"))) << "the free card shows no amount";
    for (int reward = 1; reward <= 2; ++reward) {
        Press("WatchAd");
        WatchAd();
    }
    const int paid = Gold();
    EXPECT_GT(paid, 0);
    // The cover over the card is refreshed once a second.
    RunSeconds(1);
    const auto left = Inject<ICountdownCoinManager>()->GetRemainingTime();
    ASSERT_TRUE(Shows(GetTimeString(left), *Find("WatchAd")) || Shows(GetTimeString(left + 1), *Find("WatchAd")));
    const auto clicks = [this] {
        return std::ranges::count_if(Lines(), [](const std::string& line) {
            return line.find("[track_click] [button=shop_ads]") != std::string::npos;
        });
    };
    // The two earlier presses on the same button may have been logged as well, so only the
    // difference counts.
    const auto before = clicks();
    Press("WatchAd");
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_FALSE(Find("CloseAd"));
    EXPECT_EQ(Gold(), paid);
}

TEST_F(JourneyTest, TheRemoveAdsItemSwitchesBreaksOffForGood) {
    GoToMenu();
    Inject<Vantrel::IStoreManager>()->AddBalance("remove_ads", 1);
    // The first run has the item just added, the second must find it in the save after the
    // restart.
    for (int run = 0; run < 2; ++run) {
        RunSeconds(1);
        const auto shown = ShowInterstitialAd(*Inject<Vantrel::IAdsManager>());
        RunSeconds(1);
        // Done within a second although nobody closed an ad, so none was shown.
        EXPECT_TRUE(shown.IsDone());
        Restart();
        AwaitNode("Settings");
    }
}

TEST_F(JourneyTest, TheDialogsThatNoScreenOpensWorkWhenHosted) {
    StartLevel(1, 300);
    const int hearts = Stock().GetStackableBooster(BoosterType::Heart);
    Scene().FindBelow<LevelScene>()->ShowBeginBoosterDialog().Detach();
    Press("WatchAd");
    WatchAd();
    EXPECT_EQ(Stock().GetStackableBooster(BoosterType::Heart), hearts + 1);

    auto& shop =
        Shared<Host::Resources>().Instantiate(DialogPath(ShopGunDialog::Name), *Find("Canvas")).Get<ShopGunDialog>();
    shop.Show().Detach();
    Press("Gun2");
    // No one listens to OnBuySuccess yet, so the sale must not happen. With the listener below,
    // the same press sells 30 bullets for 200.
    EXPECT_EQ(Gold(), 300) << "nobody would have had the bullets";
    std::vector<std::pair<BoosterType, int>> sold;
    shop.OnBuySuccess.Connect(shop, [&sold](BoosterType gun, int bullets) { sold.emplace_back(gun, bullets); });
    Press("Gun2");
    EXPECT_EQ(sold, (std::vector{std::pair{BoosterType::Gun2, 30}}));
    EXPECT_EQ(Gold(), 100);
}

TEST_F(JourneyTest, TheLevelRewardTakesTheOutfitsBonusInSinglePrecisionAndHalvesToEven) {
    GoToMenu();
    auto& skins = *Inject<ICharacterSkinManager>();
    struct Case {
        CharacterSkin skin;
        std::optional<EnemySkin> boss;
        int stars;
        int pay;
    };
    // 5 % of 50 is 2.5 and goes down, while 15 % is a little above 7.5 and goes up.
    for (const auto& [skin, boss, stars, pay] : {Case{CharacterSkin::Basic, {}, 2, 50},
                                                 {CharacterSkin::Basic, {}, 3, 100},
                                                 {CharacterSkin::YellowHat, {}, 2, 52},
                                                 {CharacterSkin::Pig, {}, 1, 58},
                                                 {CharacterSkin::Pilot, {}, 2, 62},
                                                 {CharacterSkin::Pilot, EnemySkin::MonkeyBoss, 2, 625},
                                                 {CharacterSkin::Basic, EnemySkin::ScorpionBoss, 3, 1000}}) {
        skins.SetOwned(skin, true);
        skins.SetCurrentSkin(skin);
        auto& dialog = Shared<Host::Resources>()
                           .Instantiate(DialogPath(LevelCompleteDialog::Name), *Find("Canvas"))
                           .Get<LevelCompleteDialog>();
        dialog.SetStar(stars);
        dialog.SetBossSkin(boss);
        EXPECT_TRUE(Shows(std::to_string(pay), dialog.GetNode())) << pay;
        EXPECT_TRUE(Shows("+" + std::to_string(2 * pay), dialog.GetNode())) << pay;
        // Only the last case is collected, and with no gold before it the total must equal the
        // pay. The other dialogs are removed, so that none is left on the canvas for the next
        // case.
        if (pay == 1000) {
            dialog.Show().Detach();
            Press("Next");
            EXPECT_EQ(Gold(), pay);
        } else {
            dialog.GetNode().Destroy();
        }
    }
}

TEST_F(JourneyTest, TheControlsThatNoScreenUsesWorkWhenHosted) {
    StartLevel(1);
    Node& canvas = *Find("Canvas");
    // Gun1 and Gun4 are stocked and Gun2 is not, so the second press below has to be refused and
    // Gun1 kept.
    Stock().SetStackableBooster(BoosterType::Gun1, 5);
    Stock().SetStackableBooster(BoosterType::Gun4, 5);
    Content::AddSelectGunController(canvas, Stock());
    Press("SelectGun1");
    Press("SelectGun2");
    EXPECT_EQ(GunInHand(), BoosterType::Gun1) << "an empty gun is not taken up";

    const auto& joystick = Content::AddJoystick(canvas);
    RunFrames();
    Touch(Host::PointerEvent::Phase::Down, {300, 300});
    RunFrames();
    EXPECT_LT(joystick.Direction().Length(), 0.01f);
    // The finger goes far to the right and then part of the way back. At 700 it is still right of
    // where it went down, so a fixed centre would give +1. The -1 shows that the centre was
    // dragged along.
    Touch(Host::PointerEvent::Phase::Move, {900, 300});
    RunFrames();
    Touch(Host::PointerEvent::Phase::Move, {700, 300});
    RunFrames();
    EXPECT_NEAR(joystick.Direction().x, -1, 0.01f) << "it has followed the finger";
    Touch(Host::PointerEvent::Phase::Up, {700, 300});

    Content::AddTestLayer(canvas, {.map = true});
    RunFrames();
    Shared<Host::Input>().AddText("12");
    Press("Go");
    AwaitNode("Play");
    EXPECT_EQ(LevelNumber(), 12);
}

} // namespace
} // namespace App
