/*
 * Stores the wanted visibility and place of a banner and passes them to the bridge once it is
 * initialized. Each change that affects the place ends in `UpdatePosition`, which sends either an
 * edge or a point. Points are converted between the y-up pixels of the callers and the y-down
 * pixels of the bridge.
 */
#include "runtime/ads/BannerAd.h"

#include "host/device/Screen.h"

namespace Vantrel {
namespace {

/// Between y up from the screen's bottom and y down from its top, either way.
Vector2 Flipped(Vector2 point) {
    // On a screen 1000 pixels high, y 200 becomes 800, and 800 becomes 200 again.
    return {point.x, Shared<Host::Screen>().Size().y - point.y};
}

} // namespace

void BaseBannerAd::Initialize() {
    _bridge->Initialize([this](const AdLoadResult& answer) {
        if (answer.isLoaded) {
            DispatchEvent(&AdObserver::OnLoaded);
            // A load can change the size, and with it the distance from the anchor to the corner.
            UpdatePosition();
        } else {
            DispatchEvent(&AdObserver::OnFailedToLoad, answer.message);
        }
    });
    _isInitialized = true;
    // Catches up with whatever was set earlier, when the updates did nothing for want of the flag.
    UpdateVisibility();
}

void BaseBannerAd::SetVisible(bool isVisible) {
    const bool wasVisible = std::exchange(_isVisible, isVisible);
    // The bridge is told every time, the observers only of a change.
    UpdateVisibility();
    if (wasVisible != isVisible) {
        DispatchEvent(&AdObserver::OnVisibilityChanged, isVisible);
    }
}

void BaseBannerAd::SetRelativePosition(AdPosition position) {
    // An edge that equals the stored one still counts while a point is in force, because it takes
    // over from that point.
    if (_position || _relativePosition != position) {
        _position.reset();
        _relativePosition = position;
        UpdatePosition();
    }
}

Vector2 BaseBannerAd::Position() const {
    return _position ? *_position : Flipped(_bridge->Position()) + AnchorOffset();
}

void BaseBannerAd::SetPosition(Vector2 position) {
    if (!_position || !NearlyEqual(*_position, position)) {
        _position = position;
        UpdatePosition();
    }
}

void BaseBannerAd::SetAnchor(Vector2 anchor) {
    if (!NearlyEqual(_anchor, anchor)) {
        _anchor = anchor;
        UpdatePosition();
    }
}

void BaseBannerAd::UpdateVisibility() {
    if (_isInitialized) {
        _bridge->SetVisible(_isVisible);
        UpdatePosition();
    }
}

void BaseBannerAd::UpdatePosition() {
    if (!_isInitialized) {
        return;
    }
    if (!_position) {
        _bridge->SetPosition(_relativePosition);
    } else if (IsLoaded() && _isVisible) {
        // For a banner of 320 by 50 with anchor (0.5, 0.5) the offset is (160, -25). A wanted
        // point of (500, 100) gives the corner (340, 125), which on a screen 1000 high is sent as
        // (340, 875). Until the banner is loaded and visible the point is only stored; the load
        // and `SetVisible` both lead back here.
        _bridge->SetPosition(Flipped(*_position - AnchorOffset()));
    }
}

} // namespace Vantrel
