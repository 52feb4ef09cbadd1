#pragma once

#include "host/tween/Tween.h"
#include "host/ui/Graphic.h"
#include "runtime/scenes/SceneTransition.h"

namespace Vantrel {

/// The run's one overlay for fading the whole screen. A new fade starts from where the last one stands, and
/// the awaiter of a fade that is cut short never goes on.
class TransitionLayer final : public Component {
public:
    static constexpr std::string_view Path = "VX/Prefabs/Auxiliary/TransitionLayer";

    static TransitionLayer& GetInstance();
    static Task<> FadeIn(float duration) { return GetInstance().FadeTo(1, duration); }
    static Task<> FadeOut(float duration) { return GetInstance().FadeTo(0, duration); }

    /// Runs an action behind the overlay, which lifts again even if the action fails.
    template <class T>
    static Task<T> Fade(float duration, std::function<Task<T>()> action) {
        const Task<T> covered = [](float seconds, std::function<Task<T>()> run) -> Task<T> {
            co_await FadeIn(seconds);
            co_return co_await run();
        }(duration, std::move(action));
        try {
            co_await covered;
        } catch (...) { // Raised again below, since a handler cannot wait.
        }
        co_await FadeOut(duration);
        co_return covered.Result();
    }

    explicit TransitionLayer(Host::Image& image) : _image(image) {}

private:
    void OnCreate() override;
    Task<> FadeTo(float alpha, float duration);

    Host::Image& _image;
    Host::Tween _tween;
};

struct ScriptableSceneTransitionFadeConfig final : ScriptableSceneTransitionConfig {
    explicit ScriptableSceneTransitionFadeConfig(float seconds) : duration(seconds) {}

    std::unique_ptr<ISceneTransition> Create() const override;

    float duration;
};

} // namespace Vantrel
