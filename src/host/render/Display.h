#pragma once

#include "host/core/Errors.h"
#include "host/render/Painter.h"

#include <functional>

namespace Host {

/// There is no screen to open a window on, as on a machine without a desktop.
class NoDisplayError : public Error {
public:
    using Error::Error;
};

/// The window, if one has been opened. Without one nothing is drawn until a picture is asked for.
class Display {
public:
    using Drawing = std::function<void(Painter&)>;

    Display();
    ~Display();

    /// At the size that `Screen` has. Raises a `NoDisplayError` when there is no display.
    void Open(const std::string& title, bool isFullscreen);
    /// Put up after the next picture, which drawing it would hold back.
    void SetIcon(const Sprite& icon);
    /// Brings `Screen` up to date after the window has changed.
    void ReadSize();
    /// In the window system's units, which on a dense screen are larger than pixels.
    Vector2 WindowSize() const;

    void Present(const Drawing& draw);
    /// What `Present` would show.
    Bitmap Capture(const Drawing& draw);
    /// Draws into memory, with or without a window.
    static Bitmap Render(int width, int height, Color background, const Drawing& draw);

    /// Of the last frame that was presented.
    Painter::Statistics LastStatistics() const;
    /// Lets go of the pictures that are no longer shown.
    void TrimTextures();
    void DropTextures();

private:
    struct Window;

    void Draw(const Drawing& draw);

    std::unique_ptr<Window> _window;
    Sprite _icon;
};

} // namespace Host
