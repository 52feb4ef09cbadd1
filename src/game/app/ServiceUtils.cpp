/*
 * Brings up the game's services on top of the framework's. Initialize first provides the
 * configured services, takes the data and analytics managers from the locator, and builds the
 * game's managers from them. These initialize together and are registered only once they have
 * finished; then the store's balances are corrected and tied to the ads manager. The clip table
 * and the store's item list are plain data that the factories pass to their managers.
 */
#include "game/app/ServiceUtils.h"

#include "game/common/Audio.h"
#include "game/common/Constant.h"
#include "game/progress/DefaultProgress.h"
#include "host/async/Combinators.h"
#include "host/device/Device.h"
#include "host/device/Settings.h"
#include "runtime/ads/mediation/AppLovinAdsManager.h"
#include "runtime/audio/AudioManager.h"
#include "runtime/remoteconfig/RemoteConfigManager.h"
#include "runtime/store/StoreManager.h"

#include <fmt/format.h>

#include <limits>

namespace App::ServiceUtils {
namespace {

using namespace Vantrel;

// Names both the store item and the balance that switches ads off, so the item list and the switch
// must use the same id.
constexpr auto RemoveAdsId = "remove_ads";
// Given to the store at construction and to Within when balances are corrected; both places need
// the same key.
constexpr auto StoreKey = "store_manager";
/// How long the start waits for a back end.
constexpr float BackEndTimeOut = 1;

struct ClipEntry {
    Audio id;
    const char* path;
    float volume = 1;
};

// One row for each clip, turned into AudioInfo objects by ClipTable. A row without a volume plays
// at 1, as the default member value says; the gold and jump sounds are set to 0.4. If an id were
// listed twice, the later row would replace the earlier one in the table.
constexpr std::array Clips{
    ClipEntry{Audio::Menu, "Audio/0.menu-music"},
    ClipEntry{Audio::GameSceneCandyIce, "Audio/1.Map Candy+Ice"},
    ClipEntry{Audio::GameSceneJungleFire, "Audio/2. Map Jungle+Fire"},
    ClipEntry{Audio::GameSceneForest, "Audio/3.Map-Forest"},
    ClipEntry{Audio::Button, "Audio/sfx-click"},
    ClipEntry{Audio::GunDefault, "Audio/4.gun-default"},
    ClipEntry{Audio::Gun4, "Audio/8.gun-lazer"},
    ClipEntry{Audio::CollectGun, "Audio/9.Collect-gun"},
    ClipEntry{Audio::CollectGold, "Audio/10.collect-gold", 0.4f},
    ClipEntry{Audio::CharacterDie, "Audio/13.char-die"},
    ClipEntry{Audio::LevelUp, "Audio/12. Win-lv"},
    ClipEntry{Audio::LevelFail, "Audio/37.Fail-lv"},
    ClipEntry{Audio::ZombieHit1, "Audio/14.zombie-hit-1"},
    ClipEntry{Audio::ZombieHit2, "Audio/15.zombie-hit-2"},
    ClipEntry{Audio::SelectGun, "Audio/17.gun-button"},
    ClipEntry{Audio::Countdown, "Audio/18.countdown"},
    ClipEntry{Audio::SnakeSkill, "Audio/30.snake-skill"},
    ClipEntry{Audio::SnakeDie, "Audio/31.snake-die"},
    ClipEntry{Audio::FrogSound, "Audio/32.frog-sound"},
    ClipEntry{Audio::FrogDie, "Audio/33.frog_die"},
    ClipEntry{Audio::NhimOcSenDie, "Audio/34.Nhim_Oc_Bees-Die"},
    ClipEntry{Audio::PigDie, "Audio/35.pig-die"},
    ClipEntry{Audio::RobotSkill, "Audio/36.robot-skill"},
    ClipEntry{Audio::CatHitDame, "Audio/11.cat-hit-dame"},
    ClipEntry{Audio::ClaimReward, "Audio/43.claim-reward"},
    ClipEntry{Audio::PenguinDie, "Audio/41.Penguin - die"},
    ClipEntry{Audio::PenguinSkill, "Audio/40.Penguin skill"},
    ClipEntry{Audio::LilyflowerDie, "Audio/20.Tree-die"},
    ClipEntry{Audio::LilyflowerSkill, "Audio/21.Tree-skill"},
    ClipEntry{Audio::OstrichDie, "Audio/39.Ostrich+reindeer-die"},
    ClipEntry{Audio::OstrichSkill, "Audio/38.Ostrich-skill"},
    ClipEntry{Audio::ReindeerSkill, "Audio/42.reindeer-skill"},
    ClipEntry{Audio::MonkeyDie, "Audio/23.monkey-die"},
    ClipEntry{Audio::MonkeyThrowBanana, "Audio/24.monkey-throw-banana"},
    ClipEntry{Audio::MonkeyRockFall, "Audio/25.monkey-rock-fall"},
    ClipEntry{Audio::DinoFire, "Audio/28.dino-fire"},
    ClipEntry{Audio::DinoFootStep, "Audio/29.dino-footstep"},
    ClipEntry{Audio::BearBreath, "Audio/44.bear-breath"},
    ClipEntry{Audio::BearBunch, "Audio/45.ice-punch"},
    ClipEntry{Audio::BearFallDown, "Audio/46.ice-fall-down"},
    ClipEntry{Audio::Squash, "Audio/49.squash"},
    ClipEntry{Audio::Jump, "Audio/48.jump", 0.4f},
};

// Development devices get the local manager, so they do not depend on Firebase; others get the
// Firebase one.
std::shared_ptr<IRemoteConfigManager> CreateRemoteConfigManager() {
    return Shared<Host::Device>().isDevelopment ? LocalRemoteConfigManager::Builder{}.Build()
                                                : FirebaseRemoteConfigManager::Builder{}.Build();
}

std::shared_ptr<IAdsManager> CreateAdsManager(std::shared_ptr<IAnalyticsManager> analyticsManager,
                                              std::shared_ptr<IAudioManager> audioManager) {
    // The key and the unit ids come from the settings, so a build can change them without touching
    // this code. The designated initializers must follow the order in which the fields are
    // declared.
    const auto& settings = Shared<Host::Settings>();
    return AppLovinAdsManager::Builder{.config = {.sdkKey = settings.Text("ads/sdkKey"),
                                                  .bannerAdId = settings.Text("ads/bannerUnit"),
                                                  .appOpenAdId = settings.Text("ads/appOpenUnit"),
                                                  .interstitialAdId = settings.Text("ads/interstitialUnit"),
                                                  .rewardedAdId = settings.Text("ads/rewardedUnit")},
                                       .analyticsManager = std::move(analyticsManager),
                                       .audioManager = std::move(audioManager)}
        .Build();
}

// Covers both ways to own the item: the observer reacts to a balance that changes during the run,
// and the check below it handles one that was already there at the start. The lambda holds a
// shared pointer, so the ads manager lives at least as long as the observer does. DisableAds can
// be called more than once, since any later change to a positive balance calls it again.
void InstallRemoveAdsSwitch(IStoreManager& store, const std::shared_ptr<IAdsManager>& ads) {
    const auto onBalanceChanged = [ads](const IStoreItem& item, int balance, int) {
        if (item.Id() == RemoveAdsId && balance > 0) {
            ads->DisableAds();
        }
    };
    store.AddObserver({.OnItemBalanceChanged = onBalanceChanged}).Detach();
    if (store.GetBalance(RemoveAdsId) > 0) {
        ads->DisableAds();
    }
}

std::vector<StoreItemConfig> StoreItems() {
    std::vector items{StoreItemConfig("gold"), StoreItemConfig("free_gold").AddGain("gold", 200)};
    // Pack ids follow the position in this list: gold_pack_0 gives 1000 and gold_pack_5 gives
    // 20000. Inserting an amount in the middle renumbers the packs after it, so new ones belong at
    // the end.
    for (int pack = 0; const int gold : {1000, 2000, 4500, 9500, 12000, 20000}) {
        items.push_back(StoreItemConfig(fmt::format("gold_pack_{}", pack++)).AddGain("gold", gold));
    }
    // Has no gain, because its own balance is what the ads switch reads.
    items.emplace_back(RemoveAdsId);
    return items;
}

/// The game spends only what a balance holds, though the store would let it go below nothing.
void ClampBalances(IStoreManager& store) {
    for (const StoreItemConfig& item : StoreItems()) {
        // Only negative balances are written back: -30 goes through Within with a lower bound of
        // 0, while 0 or 150 is left alone. The store must have finished initializing, or the
        // balances read here would not be the loaded ones.
        if (const int balance = store.GetBalance(item.Id()); balance < 0) {
            SetBalance(store, item.Id(), Within(StoreKey, item.Id(), balance, 0, std::numeric_limits<int>::max()));
        }
    }
}

} // namespace

// The configuration is taken by value, so the coroutine keeps its own share of it while suspended.
Task<> Initialize(std::shared_ptr<const IServiceLocatorConfig> config) {
    ServiceLocator& locator = ServiceLocator::Instance();
    // Must complete before the two Resolve calls, which need the data and analytics managers to be
    // registered.
    co_await ProvideWith(locator, *config);
    const auto data = locator.Resolve<IDataManager>();
    const auto analytics = locator.Resolve<IAnalyticsManager>();

    // Creation order matters here: the ads manager receives the audio manager, so audio has to
    // exist first.
    const auto audio = CreateAudioManager(data);
    const auto remoteConfig = CreateRemoteConfigManager();
    const auto ads = CreateAdsManager(analytics, audio);
    const auto levels = std::make_shared<DefaultLevelService>(data);
    const auto tutorial = std::make_shared<DefaultTutorialManager>(data);
    const auto boosters = std::make_shared<DefaultShopBoosterManager>(data);
    const auto store = CreateStoreManager(analytics, data);
    const auto countdown = std::make_shared<DefaultCountdownCoinManager>(data);
    const auto rate = std::make_shared<DefaultRateManager>(data);
    const auto skins = std::make_shared<DefaultCharacterSkinManager>(data);

    // The services start together, so none may count on another having finished, nor find it in
    // the locator yet. Remote configuration and ads depend on back ends and get a time limit.
    co_await Host::WhenAll({audio->Initialize(), remoteConfig->Initialize(BackEndTimeOut),
                            ads->Initialize(BackEndTimeOut), levels->Initialize(), tutorial->Initialize(),
                            boosters->Initialize(), store->Initialize(), countdown->Initialize(), rate->Initialize(),
                            skins->Initialize()});

    // The list converts each pointer to the common IService base, so one loop can provide them. A
    // new service has to be added here as well as to the WhenAll list above.
    for (const auto& service : std::initializer_list<std::shared_ptr<IService>>{
             audio, remoteConfig, ads, levels, tutorial, boosters, store, countdown, rate, skins}) {
        locator.Provide(service);
    }
    // Correcting comes before the observer is added, so the switch is not notified of these
    // changes.
    ClampBalances(*store);
    InstallRemoveAdsSwitch(*store, ads);
}

// Builds new AudioInfo objects on each call, so two tables share none.
AudioInfos ClipTable() {
    AudioInfos infos;
    for (const auto& [id, path, volume] : Clips) {
        infos[id] = std::make_shared<AudioInfo>(path, volume);
    }
    return infos;
}

// Returns a manager that is not yet initialized; Initialize awaits that step. The store factory
// below does the same.
std::shared_ptr<IAudioManager> CreateAudioManager(std::shared_ptr<IDataManager> dataManager) {
    return std::make_shared<AudioManager>(std::move(dataManager), "vx_audio", ClipTable());
}

std::shared_ptr<IStoreManager> CreateStoreManager(std::shared_ptr<IAnalyticsManager> analyticsManager,
                                                  std::shared_ptr<IDataManager> dataManager) {
    return std::make_shared<StoreManager>(std::move(analyticsManager), std::move(dataManager), StoreKey, StoreItems(),
                                          ItemBundles{{"gold", Constant::REWARD_COIN_NEW_USER}});
}

} // namespace App::ServiceUtils
