/*
 * Takes a dialog through showing and hiding, with an observer event on either side of each
 * optional transition. A single flag gates both calls: it is set after the show transition and
 * cleared before the hide transition, so hiding is accepted only between the two. Waiting for a
 * dialog to close relies on the same observer events.
 */
#include "runtime/dialogs/Dialog.h"

#include "host/core/Log.h"
#include "host/tween/Tween.h"

namespace Vantrel {

Task<> Dialog::Show() {
    if (_isActive) {
        Host::Log::Error("Show() called when active");
        co_return;
    }
    DispatchEvent(&DialogObserver::OnWillShow);
    if (_showTransitionFactory) {
        co_await _showTransitionFactory();
    }
    _isActive = true;
    DispatchEvent(&DialogObserver::OnDidShow);
}

Task<> Dialog::Hide() {
    if (!_isActive) {
        Host::Log::Error("Hide() called when not active");
        co_return;
    }
    DispatchEvent(&DialogObserver::OnWillHide);
    // Cleared before the transition starts, so that a second tap finds the dialog inactive.
    _isActive = false;
    if (_hideTransitionFactory) {
        co_await _hideTransitionFactory();
    }
    DispatchEvent(&DialogObserver::OnDidHide);
    // Destroyed last, so observers of OnDidHide are called while the dialog and its node still
    // exist.
    GetNode().Destroy();
}

void AddZoomTransition(Dialog& dialog, Node& layer, float duration, float initialScale) {
    const auto zoom = [&layer, duration](float scale, Host::Ease ease) {
        return Host::Tween(layer).Then(Host::ScaleTo(layer, {scale, scale}, duration).With(ease)).Completion();
    };
    dialog.SetShowTransitionFactory([zoom] { return zoom(1, Host::Ease::OutBack); });
    dialog.SetHideTransitionFactory([zoom, initialScale] { return zoom(initialScale, Host::Ease::InBack); });
    // OnWillShow is dispatched before the show transition, so the zoom to 1 starts from the
    // initial scale.
    dialog.AddObserver({.OnWillShow = [&layer, initialScale] { layer.SetLocalScale({initialScale, initialScale}); }})
        .Detach();
}

// NOLINTNEXTLINE(*-reference-coroutine-parameters): its owner
Task<> Wait(Dialog& dialog) {
    const CompletionSource<> hidden;
    const ObserverHandle handle = dialog.AddObserver({.OnDidHide = [hidden] { hidden.Complete(); }});
    co_await hidden.GetTask();
}

} // namespace Vantrel
