#pragma once

#include "runtime/scenes/SceneTransition.h"
#include "runtime/services/ServiceConfig.h"

namespace Vantrel {

class ISceneManager : public ServiceAttribute<"ISceneManager"> {
public:
    /// Loads a scene behind the transition and lets the initializer prepare its controller before the
    /// screen is uncovered. The caller's scene is gone by then, so the initializer must not reach into it.
    template <std::derived_from<Component> T>
    Task<Handle<T>> LoadScene(std::string sceneName, std::function<Task<>(T&)> initializer = {}) {
        Handle<T> controller;
        co_await Load(std::move(sceneName), [&controller, &initializer](const Node& root) {
            controller = root.FindBelow<T>();
            if (!controller) {
                throw Host::ArgumentNullError("sceneName");
            }
            return initializer ? initializer(*controller) : Host::CompletedTask();
        });
        co_return controller;
    }

private:
    virtual Task<> Load(std::string sceneName, std::function<Task<>(const Node& root)> prepare) = 0;
};

class SceneManager final : public ISceneManager {
public:
    explicit SceneManager(std::unique_ptr<ISceneTransition> transition) : _transition(std::move(transition)) {}

private:
    Task<> Load(std::string sceneName, std::function<Task<>(const Node&)> prepare) override;

    std::unique_ptr<ISceneTransition> _transition;
};

class NullSceneManager final : public ISceneManager {
    Task<> Load(std::string, std::function<Task<>(const Node&)>) override { return Host::CompletedTask(); }
};

using ScriptableSceneManagerConfig = ScriptableServiceConfig<ISceneManager>;

struct ScriptableSceneManagerConfigImpl final : ScriptableSceneManagerConfig {
    std::unique_ptr<IServiceInitializer> CreateInitializer(const ServiceDependencies& services) const override;

    /// Null for no transition.
    std::shared_ptr<const ScriptableSceneTransitionConfig> transitionConfig;
};

/// For scenes that are delivered apart from the game, which needs a package that this build lacks.
struct ScriptableAddressableSceneManagerConfig final : ScriptableSceneManagerConfig {
    std::vector<std::string> MissingPackages() const override { return {"com.vantrel.addressables"}; }
    std::unique_ptr<IServiceInitializer> CreateInitializer(const ServiceDependencies&) const override {
        return std::make_unique<NullServiceInitializer>(MissingPackages());
    }
};

} // namespace Vantrel
