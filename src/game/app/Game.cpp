/*
 * Prepares the application: it installs the framework, registers content and then requests the
 * splash scene. The service configuration is built inside a callback given to the hub scenes, so
 * Install itself starts none of the services listed there.
 */
#include "game/app/Game.h"

#include "game/app/ServiceUtils.h"
#include "game/content/ui/Layouts.h"
#include "game/content/world/World.h"
#include "host/render/Display.h"
#include "host/scene/SceneTree.h"
#include "runtime/analytics/AnalyticsConfigs.h"
#include "runtime/console/ConsoleManager.h"
#include "runtime/content/DefaultServices.h"
#include "runtime/content/FrameworkResources.h"
#include "runtime/log/LogManager.h"
#include "runtime/scenes/SceneManager.h"
#include "runtime/scenes/TransitionLayer.h"

namespace App {
namespace {

using namespace Vantrel;

/// The framework's services that the game starts. Ads, audio and the store are its own.
std::shared_ptr<const IServiceLocatorConfig> CreateServiceConfig() {
    auto scenes = std::make_shared<ScriptableSceneManagerConfigImpl>();
    scenes->transitionConfig = std::make_shared<ScriptableSceneTransitionFadeConfig>(0.15f);

    auto log = std::make_shared<ScriptableHostLogManagerConfig>();
    log->isStackTraceEnabled = false;

    auto analytics = std::make_shared<ScriptableMultiAnalyticsManagerConfig>();
    analytics->configs = {std::make_shared<ScriptableHostAnalyticsManagerConfig>(),
                          std::make_shared<ScriptableFirebaseAnalyticsManagerConfig>()};

    auto console = std::make_shared<ScriptableConsoleManagerConfig>();
    console->commands = {ConsoleCommandConfigAddBalance(GoldId, 1000), ConsoleCommandConfigRemoveAds(),
                         ConsoleCommandConfigOpenInspector()};

    // Starts from the defaults; the fields assigned below replace theirs and the rest stay as they
    // were.
    auto config =
        std::make_shared<ScriptableServiceLocatorConfigImpl>(ScriptableServiceLocatorConfigImpl::WithDefaults());
    // ServiceUtils::Initialize creates and provides the ads manager later, with the game's own
    // settings, so the default entry is cleared here.
    config->adsManager = nullptr;
    config->sceneManager = scenes;
    config->logManager = log;
    config->analyticsManager = analytics;
    config->consoleManager = console;
    return config;
}

} // namespace

void Install() {
    InstallFramework();
    Content::InstallWorld();
    Content::RegisterDialogs();
    Content::RegisterShops();
    // Runs when the callback is invoked, and each invocation builds a fresh configuration.
    // Initialize is meant to run once, so whoever calls this must not repeat it.
    Content::RegisterHubScenes([] { return ServiceUtils::Initialize(CreateServiceConfig()); });
    Content::RegisterLevelScene();
    Content::AddSaveNotice(Shared<Host::SceneTree>().Persistent());
    Shared<Host::Display>().SetIcon(Host::Sprite("ui/app-icon"));
    // Comes last, after the scenes and dialogs are registered. Nothing here waits for the load to
    // finish.
    Shared<Host::SceneTree>().LoadScene(Content::SplashSceneName).Detach();
}

} // namespace App
