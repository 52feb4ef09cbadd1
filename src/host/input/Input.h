#pragma once

#include "host/core/Math.h"

#include <bitset>
#include <string>
#include <vector>

namespace Host {

enum class Key { LeftArrow, RightArrow, UpArrow, Space, S, Escape, Backspace, Count };

/// A finger, or the mouse while its button is down.
struct PointerEvent {
    enum class Phase { Down, Move, Up, Cancel };

    Phase phase = Phase::Move;
    int id = 0;
    /// Screen pixels.
    Vector2 position;
};

/// The keys and pointers of this frame. The window or a test feeds it between frames.
class Input {
public:
    static constexpr int MouseId = -1;

    struct Wheel {
        Vector2 position;
        float notches = 0;
    };

    /// A key that went down and up again since the last frame still counts as held for this one.
    bool IsHeld(Key key) const { return (_held | _pressed)[static_cast<std::size_t>(key)]; }
    /// It went down, or repeated, since the last frame.
    bool WasPressed(Key key) const { return _pressed[static_cast<std::size_t>(key)]; }
    const std::vector<PointerEvent>& PointerEvents() const { return _pointerEvents; }
    const Wheel& GetWheel() const { return _wheel; }
    /// UTF-8.
    const std::string& TypedText() const { return _typedText; }

    void SetKey(Key key, bool isDown);
    /// A pointer that goes down and up between two frames is lifted a frame later, so that no tap is lost.
    void AddPointerEvent(const PointerEvent& event);
    void AddWheel(Vector2 position, float notches) { _wheel = {position, _wheel.notches + notches}; }
    void AddText(const std::string& text) { _typedText += text; }
    /// For when the window loses the focus and will never hear the releases.
    void ReleaseAll();

    void EndFrame();

private:
    using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

    Keys _held;
    Keys _pressed;
    std::vector<PointerEvent> _pointerEvents;
    std::vector<PointerEvent> _laterEvents;
    std::vector<int> _pointersDown;
    Wheel _wheel;
    std::string _typedText;
};

} // namespace Host
