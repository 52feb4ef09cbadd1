/*
 * Loads a scene while the transition covers the screen, and builds that manager from its
 * configuration.
 */
#include "runtime/scenes/SceneManager.h"

#include "host/scene/SceneTree.h"

namespace Vantrel {

Task<> SceneManager::Load(std::string sceneName, std::function<Task<>(const Node&)> prepare) {
    co_await _transition->Begin();
    co_await Shared<Host::SceneTree>().LoadScene(std::move(sceneName));
    // Awaited before `End`, so the screen stays covered until the new scene is prepared.
    co_await prepare(Shared<Host::SceneTree>().Root());
    co_await _transition->End();
}

std::unique_ptr<IServiceInitializer>
ScriptableSceneManagerConfigImpl::CreateInitializer(const ServiceDependencies&) const {
    // The null transition completes at once, so `Load` needs no test.
    auto transition = transitionConfig ? transitionConfig->Create() : std::make_unique<NullSceneTransition>();
    return std::make_unique<ServiceInitializer>(std::make_shared<SceneManager>(std::move(transition)));
}

} // namespace Vantrel
