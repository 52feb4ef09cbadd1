/*
 * Fades one shared overlay image in and out, and wraps both fades as a scene transition.
 */
#include "runtime/scenes/TransitionLayer.h"

#include "host/scene/Resources.h"
#include "host/scene/SceneTree.h"

namespace Vantrel {

TransitionLayer& TransitionLayer::GetInstance() {
    auto& instance = Shared<Handle<TransitionLayer>>();
    // The handle is empty before first use; the layer is then created under the persistent node.
    if (!instance) {
        instance =
            &Shared<Host::Resources>().Instantiate(Path, Shared<Host::SceneTree>().Persistent()).Get<TransitionLayer>();
    }
    return *instance;
}

void TransitionLayer::OnCreate() {
    _image.SetColor(_image.GetColor().WithAlpha(0));
    _image.GetNode().SetActive(false);
}

Task<> TransitionLayer::FadeTo(float alpha, float duration) {
    const CompletionSource<> done;
    _tween.Kill();
    if (alpha > 0) {
        // Shown before the tween starts, since the last fade to 0 left the node inactive.
        _image.GetNode().SetActive(true);
    }
    _tween = Host::Tween(*this).Then(Host::FadeTo(_image, alpha, duration)).Call([this, alpha, done] {
        // A fade to 1 leaves the image active; one to 0 switches it off.
        _image.GetNode().SetActive(alpha > 0);
        done.Complete();
    });
    return done.GetTask();
}

std::unique_ptr<ISceneTransition> ScriptableSceneTransitionFadeConfig::Create() const {
    // Copies the duration, so the transition may outlive this configuration.
    return std::make_unique<ActionSceneTransition>([seconds = duration] { return TransitionLayer::FadeIn(seconds); },
                                                   [seconds = duration] { return TransitionLayer::FadeOut(seconds); });
}

} // namespace Vantrel
