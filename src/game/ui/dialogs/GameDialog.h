#pragma once

#include "game/ui/dialogs/ScreenKit.h"

namespace App {

/// Seconds that a game's dialog takes to zoom in, and again to zoom out.
constexpr float DialogZoomTime = 0.25f;

/// The base of the game's dialogs: it zooms in and out, and counts as a screen in the analytics. Each has a
/// `Name`, under which its layout is registered. `Result` is void for a dialog that has none.
template <class Result = void>
class GameDialog : public std::conditional_t<std::is_void_v<Result>, Vantrel::Dialog, Vantrel::ResultDialog<Result>> {
protected:
    GameDialog(Node& dialogLayer, const char* screenName) : _dialogLayer(dialogLayer), _screenName(screenName) {}

    virtual void OnSetUp() {}

    /// False during both transitions; otherwise counts the press.
    bool Accept(const std::string& clickName, Caller caller = Caller::current()) {
        if (this->IsActive()) {
            _kit.Press(clickName, caller);
        }
        return this->IsActive();
    }

    /// Accepts a press that closes the dialog, with a result if one is given.
    void CloseOn(const std::string& clickName, Caller caller = Caller::current()) {
        if (Accept(clickName, caller)) {
            this->Hide().Detach();
        }
    }

    template <std::same_as<Result> R>
    void CloseOn(const std::string& clickName, R result, Caller caller = Caller::current()) {
        if (Accept(clickName, caller)) {
            this->Hide(result).Detach();
        }
    }

    ScreenKit _kit{*this};

private:
    void OnCreate() final {
        AddZoomTransition(*this, _dialogLayer, DialogZoomTime, 0.01f);
        TrackDialog(_kit.Analytics(), *this, _screenName);
        OnSetUp();
    }

    Node& _dialogLayer;
    const char* _screenName;
};

} // namespace App
