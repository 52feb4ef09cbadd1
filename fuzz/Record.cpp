/*
 * Stores the input under the key of one service after another, lets each service read it and then
 * changes its state. A Host::Error while a service initialises ends only that service's turn, so
 * the rest still get the input. One raised by a later change, or by the economy at the end, leaves
 * Read and reaches the fuzzer's entry point.
 */
#include "Target.h"
#include "game/progress/DefaultProgress.h"
#include "host/app/Pilot.h"
#include "host/storage/KeyValueStore.h"
#include "support/Economy.h"

namespace {

using namespace App;

/// Gives the input to every service as its stored record. One object can suit them all, as each passes over the
/// members that it does not know.
class RecordTarget final : public Target {
    void Read(std::string_view input) override {
        _input = input;
        // The current level comes from the record itself, so a strange number in the input reaches
        // SetStar too.
        Use<DefaultLevelService>("level_service", [](auto& levels) { levels.SetStar(levels.CurrentLevel(), 2); });
        Use<DefaultRateManager>("rate_manager", [](auto& rate) { rate.SetComplete(true); });
        Use<DefaultTutorialManager>("tutorial_manager", [](auto& tutorial) { tutorial.SetHowToPlayComplete(true); });
        Use<DefaultCountdownCoinManager>("countdown_coin_manager", [](auto& coins) {
            coins.IsAvailable();
            coins.EarnReward();
        });
        Use<DefaultShopBoosterManager>("shop_booster_manager", [](auto& boosters) {
            boosters.BuyBooster(BoosterType::Heart, 3);
            boosters.UseBooster(BoosterType::Shield, 1);
            boosters.SetBulletsByGun(BoosterType::Gun1, 0);
        });
        Use<DefaultCharacterSkinManager>("skin_data", [](auto& skins) {
            skins.GetInfo(skins.CurrentSkin());
            skins.WatchAdsSuccess(CharacterSkin::WatchAdBlue);
        });

        // Stored before the economy is built, so that the input is already there for it to read.
        Store("store");
        const Vantrel::Economy economy;
        economy.store->AddBalance("gold", 50);
        economy.store->Purchase("pack", 2);
        economy.upgrades->Upgrade("sword");
    }

    void Store(const std::string& key) const { Shared<Host::KeyValueStore>().Set(key, _input); }

    // Service must be named by the caller: the generic lambda turns into a plain function pointer
    // only once its parameter type is known.
    template <class Service>
    void Use(const std::string& key, void (*use)(Service&)) const {
        Store(key);
        Service service(std::make_shared<Vantrel::JsonDataManager>());
        try {
            service.Initialize().Result();
        } catch (const Host::Error&) {
            // A refused record leaves nothing to work on, so the changes are skipped.
            return;
        }
        use(service);
    }

    Host::Pilot _pilot;
    std::string _input;
};

} // namespace

std::unique_ptr<Target> Target::Create() {
    return std::make_unique<RecordTarget>();
}
