#include "game/app/Game.h"
#include "game/progress/Progress.h"
#include "game/ui/shops/GunOffers.h"
#include "host/app/Pilot.h"
#include "host/core/ParseJson.h"
#include "host/storage/KeyValueStore.h"
#include "host/ui/PointerRouter.h"
#include "runtime/core/EnumNames.h"
#include "runtime/store/IStoreManager.h"
#include "support/LogWatch.h"
#include "support/TemporaryFolder.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

namespace App {
namespace {

using Host::Pilot;

/// What the shopper buys, as the cards say: the best offers' two, and the biggest pack of gold, which is free. The
/// guns' cards are the game's own list.
struct Offer {
    const char* card;
    BoosterType goods;
    int amount;
    int price;
};
constexpr std::array BestOffers{Offer{"Offer0", BoosterType::Heart, 3, 300},
                                Offer{"Offer1", BoosterType::Shield, 3, 400}};
constexpr auto Pack = "gold_pack_5";
constexpr int PackGold = 20000;

/// Waits for a button to be uncovered, and taps it.
void Press(Pilot& pilot, std::string_view name) {
    const auto isUncovered = [name] {
        const auto* target = Pilot::Find(name) ? Host::PointerRouter::TargetAt(Pilot::CenterOf(name)) : nullptr;
        return target && target->GetNode().IsUnder(*Pilot::Find(name));
    };
    if (!pilot.RunUntil(isUncovered)) {
        throw Host::Error(fmt::format("{} never came", name));
    }
    pilot.Tap(name);
}

/// The whole game on the folder, in the shop, buying gold and goods for ever. It writes to `ready` once it has
/// bought something, and ends only on an error.
[[noreturn]] void Shop(const std::filesystem::path& folder, int ready, unsigned seed) {
    const Host::LogSink failure([](Host::LogLevel level, std::string_view line) {
        if (level == Host::LogLevel::Error) {
            fmt::print(stderr, "The shopper failed: {}\n", line);
            _exit(EXIT_FAILURE);
        }
    });
    try {
        Pilot pilot(Install, {.data = folder, .seed = seed, .isHeadless = true});
        if (!pilot.RunUntil([] { return Pilot::Find("Settings") || Pilot::Find("NextStep"); }, 30)) {
            throw Host::Error("The game reached neither its menu nor its first level");
        }
        if (Pilot::Find("NextStep")) {
            Inject<ILevelService>()->SetCurrentLevel(1);
            pilot.Restart();
        }
        Press(pilot, "Shop");
        // The first pack, once it has been saved, tells that the shop has opened and takes taps.
        const Inject<Vantrel::IStoreManager> store;
        const int packs = store->GetBalance(Pack);
        for (int tap = 0; store->GetBalance(Pack) == packs; ++tap) {
            if (tap == 100) {
                throw Host::Error("The shop sells nothing");
            }
            pilot.Tap("Pack5");
        }
        if (write(ready, "!", 1) != 1) {
            _exit(EXIT_FAILURE);
        }
        std::vector<std::string> cards{"GoldTab", "Pack5", "BestOfferTab"};
        for (const Offer& offer : BestOffers) {
            cards.emplace_back(offer.card);
        }
        for (std::size_t gun = 0; gun < GunOffers.size(); ++gun) {
            cards.push_back(fmt::format("Gun{}", gun));
        }
        // None, one or two frames between taps, so that the kills find each purchase at another point of its frame.
        std::mt19937 random(seed);
        for (;;) {
            for (const std::string& card : cards) {
                pilot.Tap(card);
                pilot.RunFrames(std::uniform_int_distribution(0, 2)(random));
            }
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "The shopper failed: {}\n", error.what());
    }
    _exit(EXIT_FAILURE);
}

/// What the save holds of gold and goods.
struct Holdings {
    explicit Holdings(const std::filesystem::path& folder) {
        const Host::KeyValueStore save(folder);
        const auto read = [&save](const char* key) { return Host::ParseJson(save.Get(key).value_or("{}")); };
        const auto store = read("store_manager");
        const auto shop = read("shop_booster_manager");
        const auto count = [](const auto& json, const char* member, const std::string& name) {
            return json.contains(member) ? json[member].value(name, 0) : 0;
        };
        gold = count(store, "balances", "gold");
        packs = count(store, "balances", Pack);
        for (const Offer& offer : BestOffers) {
            boosters[offer.goods] = count(shop, "boosters", Vantrel::EnumName(offer.goods));
        }
        for (const GunOffer& gun : GunOffers) {
            boosters[gun.goods.type] = count(shop, "boosters", Vantrel::EnumName(gun.goods.type));
            bullets[gun.goods.type] = count(shop, "_numBullets", Vantrel::EnumName(gun.goods.type));
        }
    }

    int gold;
    int packs;
    std::map<BoosterType, int> boosters;
    std::map<BoosterType, int> bullets;
};

/// Fails unless every purchase that the save shows was both paid and given. Tells how many there were.
int Purchases(const Holdings& holdings) {
    int purchases = holdings.packs;
    std::int64_t spent = 0;
    for (const Offer& offer : BestOffers) {
        const int goods = holdings.boosters.at(offer.goods);
        EXPECT_EQ(goods % offer.amount, 0) << Vantrel::EnumName(offer.goods) << " came apart";
        purchases += goods / offer.amount;
        spent += std::int64_t{goods / offer.amount} * offer.price;
    }
    for (const GunOffer& gun : GunOffers) {
        // A gun's card counts once among the boosters, and gives its bullets.
        const int bought = holdings.boosters.at(gun.goods.type);
        EXPECT_EQ(holdings.bullets.at(gun.goods.type), bought * gun.goods.amount) << Vantrel::EnumName(gun.goods.type);
        purchases += bought;
        spent += std::int64_t{bought} * gun.goods.cost;
    }
    EXPECT_EQ(holdings.gold, std::int64_t{holdings.packs} * PackGold - spent) << "after " << purchases << " purchases";
    return purchases;
}

TEST(PurchaseKill, AGameKilledWhileItBuysKeepsAWholeSaveWhoseGoldAgreesWithItsGoods) {
    constexpr int Kills = 200;
    constexpr int LongestMilliseconds = 60;
    const Testing::LogWatch log;
    const Testing::TemporaryFolder folder;
    std::mt19937 random(2024);
    int purchases = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const auto seed = static_cast<unsigned>(random());
        const pid_t child = fork();
        if (child == 0) {
            close(ready[0]);
            Shop(folder.Path(), ready[1], seed);
        }
        close(ready[1]);
        pollfd waiting{.fd = ready[0], .events = POLLIN};
        char byte = 0;
        const bool isShopping = poll(&waiting, 1, 60'000) == 1 && read(ready[0], &byte, 1) == 1;
        close(ready[0]);
        if (isShopping) {
            usleep(std::uniform_int_distribution(0, LongestMilliseconds * 1000)(random));
        }
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        SCOPED_TRACE(fmt::format("kill {}", kill));
        ASSERT_TRUE(isShopping && WIFSIGNALED(status)) << "the game bought nothing, or stopped before it was killed";

        const int found = Purchases(Holdings(folder.Path()));
        if (testing::Test::HasFailure()) {
            return;
        }
        ASSERT_GT(found, purchases) << "the purchases before the kill were lost";
        purchases = found;
    }
}

} // namespace
} // namespace App
