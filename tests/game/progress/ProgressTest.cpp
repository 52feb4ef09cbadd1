/*
 * Checks the services behind the player's progress by the exact JSON that they leave in the
 * key-value store, and by what they make of JSON planted there. Start builds a new service over a
 * new data manager, so planting text and then calling Start stands for launching the game on an
 * old or damaged save. Cases that depend on time set the shared clock by hand, so a wait of hours
 * costs nothing.
 */
#include "game/progress/DefaultProgress.h"
#include "host/core/Clock.h"
#include "host/storage/KeyValueStore.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace App {
namespace {

struct ProgressTest : testing::Test {
    template <class Service>
    static std::unique_ptr<Service> Start() {
        auto service = std::make_unique<Service>(std::make_shared<Vantrel::JsonDataManager>());
        service->Initialize().Result();
        return service;
    }

    // Has to stay above the store: members are initialised in order of declaration, so the harness
    // exists by the time Shared is asked for one.
    Testing::Harness harness;
    Host::KeyValueStore& store = Shared<Host::KeyValueStore>();
};

TEST_F(ProgressTest, RecordsKeepTheirStoredForm) {
    const auto skins = Start<DefaultCharacterSkinManager>();
    skins->SetOwned(CharacterSkin::YellowHat, true);
    skins->SetCurrentSkin(CharacterSkin::YellowHat);
    skins->WatchAdsSuccess(CharacterSkin::WatchAdBlue);
    skins->WatchAdsSuccess(CharacterSkin::WatchAdRed);
    // Owned outfits are kept in the order in which they were gained: 0 is there from the start, 3
    // is the yellow hat, and 1 was won by a single ad. The other ad outfit is counted but not
    // owned yet.
    EXPECT_EQ(store.Get("skin_data"),
              R"({"currentCharacterSkin":3,"ownedSkins":[0,3,1],"_countWatchAds":{"WatchAdBlue":1,"WatchAdRed":1}})");

    const auto levels = Start<DefaultLevelService>();
    // No setter has been called yet, so starting the service is enough to store its defaults.
    EXPECT_EQ(store.Get("level_service"), R"({"currentLevel":0,"stars":{}})");
    levels->SetStar(5, 7);
    // The 7 before was cut to 3, and this lower result must not replace it.
    levels->SetStar(5, 2);
    EXPECT_EQ(store.Get("level_service"), R"({"currentLevel":0,"stars":{"5":3}})");
}

TEST_F(ProgressTest, AnUnknownOutfitGivesWayToTheBasicOne) {
    // The cases stand on both edges of the range: 7 is still an outfit, while -1 and 8 fall back
    // to the basic one.
    for (const auto& [stored, worn] :
         {std::pair{-1, CharacterSkin::Basic}, {7, CharacterSkin::Pilot}, {8, CharacterSkin::Basic}}) {
        store.Set("skin_data", R"({"currentCharacterSkin":)" + std::to_string(stored) + "}");
        EXPECT_EQ(Start<DefaultCharacterSkinManager>()->CurrentSkin(), worn) << stored;
    }
}

TEST_F(ProgressTest, TheLastBulletTakesTheGunAndUnlimitedOnesStay) {
    store.Set("shop_booster_manager", R"({"_numBullets":{"Gun2":16,"Gun4":2147483647}})");
    const auto shop = Start<DefaultShopBoosterManager>();
    shop->BuyBooster(BoosterType::Gun2, 1);
    shop->SetBulletsByGun(BoosterType::Gun2, 0);
    // Ignored, since the largest 32-bit int marks bullets without limit. For Gun2 the same call
    // clears both the bullets and the gun itself.
    shop->SetBulletsByGun(BoosterType::Gun4, 0);
    EXPECT_EQ(store.Get("shop_booster_manager"),
              R"({"boosters":{"Gun2":0},"_numBullets":{"Gun2":0,"Gun4":2147483647}})");
}

TEST_F(ProgressTest, FreeCoinsComeBackAfterThreeHoursEvenAcross2038) {
    auto& clock = Shared<Host::Clock>();
    clock.SetUnixTime(2147483000);
    const auto coins = Start<DefaultCountdownCoinManager>();
    coins->EarnReward();
    coins->EarnReward();
    // The start is 647 seconds short of the 32-bit limit, so the sum has to be made in 64 bits. Of
    // the 10800 seconds to wait 3725 are left, which is 01:02:05.
    clock.SetUnixTime(2147483000 + std::int64_t{7075});
    EXPECT_FALSE(coins->IsAvailable());
    EXPECT_EQ(GetTimeString(coins->GetRemainingTime()), "01:02:05");
    clock.SetUnixTime(2147483000 + std::int64_t{10800});
    EXPECT_TRUE(coins->IsAvailable());
    coins->EarnReward();
    // The refill brings two rewards, of which this one leaves 1, and the wait is stored as
    // starting at 2147483000 + 10800.
    EXPECT_EQ(store.Get("countdown_coin_manager"), R"({"_lastTimePoint":2147493800,"_remainCount":1})");
}

TEST_F(ProgressTest, AClockMovedBackCountsTheWaitFromNow) {
    constexpr std::int64_t Now = 1'700'000'000;
    constexpr std::int64_t Year = 365 * 24 * 3600;
    auto& clock = Shared<Host::Clock>();
    for (const std::int64_t ahead : {std::int64_t{60}, Year, 10 * Year}) {
        clock.SetUnixTime(Now);
        // The stored moment lies ahead of the clock. Taken as it stands, it would lengthen the
        // wait by a minute, a year or ten years.
        store.Set("countdown_coin_manager",
                  R"({"_lastTimePoint":)" + std::to_string(Now + ahead) + R"(,"_remainCount":0})");
        const auto coins = Start<DefaultCountdownCoinManager>();
        EXPECT_FALSE(coins->IsAvailable()) << ahead;
        EXPECT_EQ(GetTimeString(coins->GetRemainingTime()), "03:00:00") << ahead;
        clock.SetUnixTime(Now + 3600);
        EXPECT_FALSE(coins->IsAvailable()) << ahead;
        // The new start must hold still: were it set to the current time at each question, three
        // hours would be left for ever.
        EXPECT_EQ(GetTimeString(coins->GetRemainingTime()), "02:00:00") << ahead;
        clock.SetUnixTime(Now + ICountdownCoinManager::Interval);
        EXPECT_TRUE(coins->IsAvailable()) << ahead;
    }
}

TEST_F(ProgressTest, NumbersThatTheGameNeverWritesAreBroughtWithinItsOwnAndLogged) {
    store.Set("level_service", R"({"currentLevel":-7,"stars":{"0":-1,"1":9,"2":2}})");
    store.Set("shop_booster_manager", R"({"boosters":{"Heart":-2,"Gun2":1},"_numBullets":{"Gun2":-16}})");
    store.Set("countdown_coin_manager", R"({"_lastTimePoint":0,"_remainCount":9})");
    store.Set("skin_data", R"({"ownedSkins":[0],"_countWatchAds":{"WatchAdBlue":-4}})");

    const auto levels = Start<DefaultLevelService>();
    EXPECT_EQ(levels->CurrentLevel(), 0);
    EXPECT_EQ(std::vector({levels->GetStar(0), levels->GetStar(1), levels->GetStar(2)}), std::vector({0, 3, 2}));
    const auto shop = Start<DefaultShopBoosterManager>();
    EXPECT_EQ(shop->CountBooster(BoosterType::Heart), 0);
    EXPECT_EQ(shop->CountBooster(BoosterType::Gun2), 1);
    EXPECT_EQ(shop->GetBulletsByGun(BoosterType::Gun2).count, 0);
    const auto coins = Start<DefaultCountdownCoinManager>();
    coins->EarnReward();
    // Only part of the text is compared, because this test never sets the clock and the time point
    // depends on it.
    EXPECT_THAT(store.Get("countdown_coin_manager").value(), testing::HasSubstr(R"("_remainCount":1})"));
    EXPECT_EQ(Start<DefaultCharacterSkinManager>()->GetInfo(CharacterSkin::WatchAdBlue).countWatchAds, 0);
    // One line for each number out of range: -7, -1 and 9 for the levels, -2 and -16 for the shop,
    // 9 for the coins and -4 for the ads.
    EXPECT_EQ(std::ranges::count_if(harness.Lines(),
                                    [](const std::string& line) {
                                        return line.find("which the game never writes") != std::string::npos;
                                    }),
              7);
}

} // namespace
} // namespace App
