/*
 * Drives the activators with hand-made time and sends damage to receivers that record it. The
 * cooldown activator calls its listener's OnActivate, waits for the returned task and then cools
 * down at a pace read from a stat; time passes through ProcessUpdate, which Run calls. In the
 * damage test a dealer takes calculators to a receiver, which calls Calculate itself and tells its
 * observers. Some tests change a Stat midway, so a value read once and kept would fail them.
 */
#include "runtime/combat/Activator.h"
#include "runtime/combat/DamageDealer.h"
#include "support/LogWatch.h"
#include "support/Throws.h"

#include <gmock/gmock.h>

namespace Vantrel {
namespace {

struct Stat final : IStatsItem {
    explicit Stat(float initial) : value(initial) {}

    std::string Id() const override { return "attack"; }
    float Value() const override { return value; }

    float value;
};

TEST(Stats, AMissingStatRaises) {
    struct AttackOnly final : IStatsManager {
        std::shared_ptr<const IStatsItem> GetItem(std::string_view id) const override {
            return id == "attack" ? std::make_shared<Stat>(10) : nullptr;
        }
    } stats;
    EXPECT_EQ(GetValue(stats, "attack"), 10);
    EXPECT_THAT([&] { GetValue(stats, "luck"); }, Testing::RaisesWith("Invalid stats"));
}

struct Ability final : Host::Object, IActivatorListener {
    Task<> OnActivate() override {
        ++count;
        return work;
    }

    int count = 0;
    // Finished from the start, so the cooldown follows the activation directly; a test puts in a
    // pending or failed task to hold that up.
    Task<> work = Host::CompletedTask();
};

struct CooldownActivatorTest : testing::Test {
    /// Gives the number of activations so far.
    int Run(int tenthsOfASecond) {
        // Run(0) takes no step and just reads the count, which shows what Begin did by itself.
        for (int step = 0; step < tenthsOfASecond; ++step) {
            activator.ProcessUpdate(0.1f);
        }
        return ability.count;
    }

    Host::Context context;
    Ability ability;
    std::shared_ptr<Stat> speed = std::make_shared<Stat>(2);
    // A cooldown of 1 at pace 2 lasts 0.5 seconds, five steps of Run. Declared last, the activator
    // is destroyed before its listener and its stat.
    CooldownActivator activator{speed, 1};
};

TEST_F(CooldownActivatorTest, CoolsDownAtThePaceOfItsStatOnceTheWorkIsDone) {
    const CompletionSource<> work;
    ability.work = work.GetTask();
    activator.Begin(ability);
    // Two seconds are four cooldowns, yet nothing more happens while the task is pending.
    EXPECT_EQ(Run(20), 1);
    work.Complete();
    EXPECT_EQ(Run(4), 1);
    EXPECT_EQ(Run(1), 2);
    EXPECT_EQ(Run(5), 3);
    // At pace 0 the cooldown makes no progress, so the count stays at 3.
    speed->value = 0;
    EXPECT_EQ(Run(20), 3);
}

TEST_F(CooldownActivatorTest, BeginningAgainNeverSkipsTheCooldown) {
    Ability first;
    activator.Begin(first);
    activator.Begin(ability);
    // The first listener's activation started a cooldown that a new Begin takes over. The four
    // steps here and the one below make up its five, and End in between doesn't reset it.
    EXPECT_EQ(Run(4), 0);
    activator.End();
    activator.Begin(ability);
    EXPECT_EQ(Run(0), 0);
    EXPECT_EQ(Run(1), 1);
    activator.End();
    // The cooldown also runs out while nothing is begun, so the next Begin activates at once.
    EXPECT_EQ(Run(20), 1);
    activator.Begin(ability);
    EXPECT_EQ(Run(0), 2);
    EXPECT_EQ(first.count, 1);
}

TEST_F(CooldownActivatorTest, OutlivesItsListenerAndStopsAfterAFailure) {
    Testing::LogWatch log;
    // The listener dies at the end of this statement. The fifth step of Run(5) is when it would be
    // due again, so the activator has to notice that it is gone.
    activator.Begin(*std::make_unique<Ability>());
    Run(5);
    ability.work = Host::FailedTask(Host::Error("jammed"));
    activator.Begin(ability);
    EXPECT_EQ(Run(20), 1);
    EXPECT_EQ(log.TakeErrors("jammed"), 1);
}

TEST_F(CooldownActivatorTest, TakesAListenerThatIsNoObject) {
    struct Plain final : IActivatorListener {
        Task<> OnActivate() override {
            ++count;
            return Host::CompletedTask();
        }

        int count = 0;
    } plain;
    SingleActivator().Begin(plain);
    activator.Begin(plain);
    EXPECT_EQ(plain.count, 2);
    Run(5);
    EXPECT_EQ(plain.count, 3);
}

struct Dummy final : ObserverManager<DamageReceiverObserver, IDamageReceiver> {
    Vector2 Position() const override { return {3, 6}; }

    bool TakeDamage(IDamageCalculator& calculator) override {
        // Copied before the dispatch: a callback that causes another hit could make the vector
        // grow and leave a reference dangling.
        const DamageInfo damage = hits.emplace_back(calculator.Calculate());
        DispatchEvent(&DamageReceiverObserver::OnDamageTaken, damage.amount, damage.isCritical);
        return true;
    }

    std::vector<DamageInfo> hits;
};

TEST(Damage, EveryDealerReachesEveryReceiver) {
    Host::Context context;
    const auto rate = std::make_shared<Stat>(0);
    const auto direct =
        std::make_shared<DirectDamageCalculator>(std::make_shared<Stat>(10), rate, std::make_shared<Stat>(1.5f), "axe");
    MultiDamageDealer dealer({std::make_shared<DamageDealer>(direct),
                              std::make_shared<DamageDealer>(WithDuration(WithMultiplier(direct, 2), 3))});
    Dummy first;
    Dummy second;
    NullDamageReceiver nobody;
    MultiDamageReceiver crowd({&first, &second, &nobody});
    float total = 0;
    const ObserverHandle handle = crowd.AddObserver({.OnDamageTaken = [&](float amount, bool) { total += amount; }});

    dealer.Handle(crowd);
    // At rate 0 no hit was critical; at 1.1 each is, and deals 10 * 1.5 = 15.
    rate->value = 1.1f;
    EXPECT_TRUE(crowd.TakeDamage(*direct));
    EXPECT_EQ(second.hits,
              (std::vector<DamageInfo>{{"axe", false, 10, 0}, {"axe", false, 20, 3}, {"axe", true, 15, 0}}));
    // Two dummies each take 10 + 20 + 15 = 45.
    EXPECT_EQ(total, 90);
    // The mean of (3, 6), (3, 6) and the null receiver's (0, 0), which counts as a third.
    EXPECT_EQ(crowd.Position(), (Vector2{2, 4}));
    EXPECT_FALSE(MultiDamageReceiver({&nobody}).TakeDamage(*direct));
}

} // namespace
} // namespace Vantrel
