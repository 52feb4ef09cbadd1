#pragma once

#include "runtime/core/Vocabulary.h"
#include "runtime/observers/ObserverManager.h"

#include <optional>

namespace Vantrel {

struct DialogObserver {
    std::function<void()> OnWillShow;
    std::function<void()> OnDidShow;
    std::function<void()> OnWillHide;
    std::function<void()> OnDidHide;
};

/// The root of a dialog, which is shown once, hidden once, and destroyed at the end of its hiding.
class Dialog : public Component, public ObserverManager<DialogObserver> {
public:
    using TransitionFactory = std::function<Task<>()>;

    /// From the end of the show transition to the start of the hide transition.
    bool IsActive() const { return _isActive; }

    /// Either may be empty.
    const TransitionFactory& ShowTransitionFactory() const { return _showTransitionFactory; }
    const TransitionFactory& HideTransitionFactory() const { return _hideTransitionFactory; }
    void SetShowTransitionFactory(TransitionFactory factory) { _showTransitionFactory = std::move(factory); }
    void SetHideTransitionFactory(TransitionFactory factory) { _hideTransitionFactory = std::move(factory); }

    Task<> Show();
    Task<> Hide();

private:
    TransitionFactory _showTransitionFactory;
    TransitionFactory _hideTransitionFactory;
    bool _isActive = false;
};

/// A dialog whose hiding carries a value for its opener.
template <class T>
class ResultDialog : public Dialog {
public:
    /// Raises when the dialog was hidden without one.
    T Result() const {
        if (!_result) {
            throw Host::Error("Invalid dialog result");
        }
        return *_result;
    }

    using Dialog::Hide;

    /// Does nothing while the dialog is not active, so the first of two taps decides.
    Task<> Hide(T result) {
        if (IsActive()) {
            _result = result;
            co_await Hide();
        }
    }

private:
    std::optional<T> _result;
};

/// Makes the dialog pop out of, and back into, a speck of its `layer`.
void AddZoomTransition(Dialog& dialog, Node& layer, float duration, float initialScale);

/// Completes when the dialog has hidden.
Task<> Wait(Dialog& dialog);

template <class T>
// NOLINTNEXTLINE(*-reference-coroutine-parameters): its owner
Task<T> GetResult(ResultDialog<T>& dialog) {
    co_await Wait(dialog);
    co_return dialog.Result();
}

} // namespace Vantrel
