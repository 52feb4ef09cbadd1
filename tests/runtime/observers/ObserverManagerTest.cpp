/*
 * Checks who hears a dispatch when observers come and go, and how long a registration lasts. A
 * handle ends its registrations when it is disposed or destroyed, unless it was detached.
 * Callbacks are named by a member pointer, and observers that lack that member or left it empty
 * are passed over.
 */
#include "runtime/observers/MultiObserverManager.h"

#include <gmock/gmock.h>

namespace Vantrel {
namespace {

using testing::ElementsAre;

struct BellObserver {
    std::function<void(int)> OnRung;
};

struct ItemObserver {
    virtual ~ItemObserver() = default;
};

struct GearObserver : ItemObserver {
    std::function<void()> OnEquipped;
};

TEST(ObserverManager, ADispatchReachesExactlyThoseRegisteredWhenItBegan) {
    ObserverManager<BellObserver> bell;
    std::vector<int> heard;
    ObserverHandle later;
    ObserverHandle first = bell.AddObserver({.OnRung = [&](int ring) {
        heard.push_back(ring);
        first.Dispose();
        later.Dispose();
        later.AddObserver(bell, {.OnRung = [&](int next) { heard.push_back(100 + next); }});
    }});
    later.AddObserver(bell, {}).AddObserver(bell, {.OnRung = [&](int ring) { heard.push_back(10 + ring); }});
    // The first callback disposes both handles and adds a new observer, yet 11 is still heard and
    // 101 is not. The second dispatch finds only the new one, hence 102.
    bell.DispatchEvent(&BellObserver::OnRung, 1);
    bell.DispatchEvent(&BellObserver::OnRung, 2);
    EXPECT_THAT(heard, ElementsAre(1, 11, 102));
}

TEST(ObserverManager, OneHandleCoversSeveralManagersAndMayOutliveThem) {
    ObserverManager<BellObserver> kept;
    auto gone = std::make_unique<ObserverManager<BellObserver>>();
    int rings = 0;
    {
        MultiObserverManager<BellObserver> both({&kept, gone.get()});
        const ObserverHandle handle = both.AddObserver({.OnRung = [&rings](int) { ++rings; }});
        both.DispatchEvent(&BellObserver::OnRung, 0);
        // The handle is destroyed after this manager, so its disposal must cope with one that is
        // gone and still unregister from `kept`.
        gone.reset();
    }
    kept.DispatchEvent(&BellObserver::OnRung, 0);
    EXPECT_EQ(rings, 2);
}

TEST(ObserverManager, ACallbackOfADerivedObserverSkipsTheOthers) {
    ObserverManager<BellObserver> bell;
    ObserverManager<ItemObserver> item;
    PairObserverManager pair(bell, item);
    int equips = 0;
    GearObserver gear;
    gear.OnEquipped = [&equips] { ++equips; };
    // Without `Detach` the temporary handle would end the registration with this statement.
    pair.AddObserver(ItemObserver{}).Detach();
    item.AddObserver(gear).Detach();
    item.DispatchEvent(&GearObserver::OnEquipped);
    EXPECT_EQ(equips, 1);
}

} // namespace
} // namespace Vantrel
